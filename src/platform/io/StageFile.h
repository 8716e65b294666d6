#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/core/Value.h"

namespace engine {

class World;
class DisplayObject;
struct ObjectPlan;

// A binding from an event of a component to an operation of a component on a target object.
// Object paths: "name" is the first object of that name in the file (depth first, inactive ones
// included), "." the object itself; each further "/step" is a child by name or by index. Paths
// inside a template's objects stay within that template's instance.
struct BindingPlan {
  std::string event;
  std::string target = ".";
  std::string targetType;
  std::string operation;
  std::optional<Value> argument;
  int line = 0;
  int column = 0;
};

struct ComponentPlan {
  std::string type;
  std::vector<std::pair<std::string, std::string>> fields;          // plain fields, checked
  std::vector<std::pair<std::string, std::string>> references;  // object fields: paths
  std::vector<std::pair<std::string, std::vector<std::string>>> referenceLists;  // list fields: paths
  std::vector<std::pair<std::string, std::string>> resources;  // resource fields: store paths
  std::optional<int> setUpOrder;
  std::vector<BindingPlan> bindings;
  int line = 0;
  int column = 0;
};

// One object of a stage or template file, checked against the registered component types.
struct ObjectPlan {
  std::string name;
  std::optional<std::string> tag;
  bool active = true;
  std::optional<bool> rect;  // none: an interface object when its parent is one
  RectTransform rectTransform;
  std::optional<Vector3> localPosition;
  std::optional<Vector3> rotation;
  std::optional<Vector3> scale;
  std::vector<ComponentPlan> components;
  std::vector<std::unique_ptr<ObjectPlan>> children;
  bool templateRoot = false;  // the root of a template placed by `use`: a path scope of its own
  bool added = false;         // put into a template's instance by the using file: the file's scope
  int line = 0;

  std::unique_ptr<ObjectPlan> clone() const;
};

struct StagePlan {
  std::string file;
  std::vector<std::unique_ptr<ObjectPlan>> roots;
};

// Gives the parsed template at a path (for `use` elements); throws Failure when missing.
using TemplateLookup = std::function<const StagePlan&(std::string_view path)>;

// Parses a stage file (root element "stage": any number of objects) or a template file (root
// element "template": exactly one object). Throws DataFileError with the file and line for text
// that is not well-formed, an unknown element, attribute, component, field, operation or event,
// a value of the wrong form or breaking its field's condition, a required field left out, a
// reference to an object the file does not have or that lacks what the field needs (a component
// of the field's type, a rectangle), or a resource path that would leave its root.
// A resource that is missing is not a fault of the file: it is logged when the object is built.
std::unique_ptr<StagePlan> parseStageFile(std::string_view text, const std::string& file, bool isTemplate,
                                          const TemplateLookup& templates);

// Builds the file's objects under parent (nullptr: as new roots) and returns the first one built.
// Components are created when the caller's creation batch closes, in file order.
DisplayObject* buildObjects(World& world, const StagePlan& parsed, DisplayObject* parent);

}  // namespace engine
