/*
 * Turns stage and template text into a tree of plans, and such a tree into live objects of a
 * World. parseStageFile works in passes: the Parser builds the plans, cloning a template's plan
 * for each use, then notes which objects will have rectangles, then checks the paths. A fault in
 * the text ends parsing with a DataFileError that carries a line and column. buildObjects walks a
 * finished plan with a Builder, which creates all objects and components before it links
 * references and events, because a path may name an object that comes later in the file.
 */
#include "platform/io/StageFile.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/io/DataFileError.h"
#include "platform/io/Log.h"
#include "platform/xml/XmlTree.h"

namespace engine {

// resolveObjectPath is called below both on plans and on live objects; these overloads give the
// two the same accessors for name and children.
inline const std::string& pathName(const ObjectPlan& s) { return s.name; }
inline const std::vector<std::unique_ptr<ObjectPlan>>& pathChildren(const ObjectPlan& s) { return s.children; }
inline std::vector<std::unique_ptr<ObjectPlan>>& pathChildren(ObjectPlan& s) { return s.children; }
inline const std::string& pathName(const DisplayObject& o) { return o.name(); }
inline const std::vector<std::unique_ptr<DisplayObject>>& pathChildren(const DisplayObject& o) { return o.children(); }

}  // namespace engine

#include "platform/io/ObjectPath.h"

namespace engine {

// The copy is deep, so what one use changes or adds does not reach the template's plan or another
// use of it. Fields are copied one by one: a new field of ObjectPlan must be added here, or
// template instances lose it.
std::unique_ptr<ObjectPlan> ObjectPlan::clone() const {
  auto c = std::make_unique<ObjectPlan>();
  c->name = name;
  c->tag = tag;
  c->active = active;
  c->rect = rect;
  c->rectTransform = rectTransform;
  c->localPosition = localPosition;
  c->rotation = rotation;
  c->scale = scale;
  c->components = components;
  for (const auto& ch : children) c->children.push_back(ch->clone());
  c->templateRoot = templateRoot;
  c->added = added;
  c->line = line;
  return c;
}

namespace {

struct AnchorPreset {
  std::string_view name;
  Vector2 min, max;
};
// Each preset sets only the two anchors. The y axis runs upward: "top" goes from (0, 1) to (1, 1)
// and "bottom" lies at y 0. Where min equals max, as in "center", the anchors meet in a point.
constexpr AnchorPreset kAnchorPresets[] = {
    {"stretch", {0, 0}, {1, 1}},   {"top", {0, 1}, {1, 1}},       {"bottom", {0, 0}, {1, 0}},
    {"left", {0, 0}, {0, 1}},      {"right", {1, 0}, {1, 1}},     {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},  {"top-right", {1, 1}, {1, 1}}, {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
};

// The paths of a list field: separated by ';', blanks around each trimmed.
std::vector<std::string> splitPaths(std::string_view text) {
  // Empty items are kept so that the caller can refuse them: " a ; ;b" gives "a", "" and "b", and
  // an empty text gives one empty item.
  constexpr std::string_view kBlanks = " \t\r\n";
  std::vector<std::string> out;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(';', start);
    std::string_view item = text.substr(start, end == std::string_view::npos ? end : end - start);
    const std::size_t first = item.find_first_not_of(kBlanks);
    out.emplace_back(first == std::string_view::npos ? std::string_view()
                                                     : item.substr(first, item.find_last_not_of(kBlanks) - first + 1));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

// Serves one parseStageFile call: it keeps references to that call's file name, document and
// template lookup and must not outlive them. object, use, component and binding build the plans;
// noteRects must then run before checkPaths, which reads what it recorded.
class Parser {
 public:
  Parser(const std::string& file, const xml::Document& document, const TemplateLookup& templates)
      : file_(file), document_(document), templates_(templates) {}

  [[noreturn]] void fail(const xml::Element& e, const std::string& what) const {
    throw DataFileError(file_, e.line, e.column, what);
  }

  template <class T>
  T parsed(const xml::Element& e, std::string_view key, std::string_view text) const {
    auto v = ValueTraits<T>::parse(text);
    if (!v)
      fail(e, "attribute '" + std::string(key) + "' must be a " + std::string(ValueTraits<T>::name) + ", not '" +
                  std::string(text) + "'");
    return *v;
  }

  // Object attributes; rectangle fields are applied in a fixed order so offsets see the anchors.
  // own: the attribute that belongs to the element itself ("template" of use, "to" of set).
  void applyObjectAttributes(ObjectPlan& o, const xml::Element& e, std::string_view own) const {
    // Here size and position come before the offsets whatever their order in the file. The list
    // also decides which names the loop below lets through, so a new rectangle attribute needs an
    // entry here and a branch in the second loop.
    static const std::vector<std::string_view> order{"anchors", "anchorMin", "anchorMax", "pivot", "size",
                                                     "position", "offsetMin", "offsetMax"};
    // Only attributes that are given are written. On a template's clone or the target of a set,
    // the rest keep the template's values. Rectangle attributes merely pass the name check here
    // and are applied in the second loop.
    for (const auto& [key, value] : e.attributes) {
      if (key == "name") o.name = value;
      else if (key == "tag") o.tag = value;
      else if (key == "active") o.active = parsed<bool>(e, key, value);
      else if (key == "rect") o.rect = parsed<bool>(e, key, value);
      else if (key == "localPosition") o.localPosition = parsed<Vector3>(e, key, value);
      else if (key == "rotation") o.rotation = parsed<Vector3>(e, key, value);
      else if (key == "scale") o.scale = parsed<Vector3>(e, key, value);
      else if (!own.empty() && key == own) continue;
      else if (std::find(order.begin(), order.end(), key) == order.end())
        fail(e, "unknown attribute '" + key + "' on " + e.name);
    }
    RectTransform& r = o.rectTransform;
    bool any = false;
    for (std::string_view key : order) {
      const std::string* v = e.attribute(key);
      if (v == nullptr) continue;
      any = true;
      if (key == "anchors") {
        auto preset = std::find_if(std::begin(kAnchorPresets), std::end(kAnchorPresets),
                                   [&](const AnchorPreset& p) { return p.name == *v; });
        if (preset == std::end(kAnchorPresets)) fail(e, "unknown anchors '" + *v + "'");
        r.anchorMin = preset->min;
        r.anchorMax = preset->max;
      } else if (key == "anchorMin") {
        r.anchorMin = parsed<Vector2>(e, key, *v);
      } else if (key == "anchorMax") {
        r.anchorMax = parsed<Vector2>(e, key, *v);
      } else if (key == "pivot") {
        r.pivot = parsed<Vector2>(e, key, *v);
      } else if (key == "size") {
        r.sizeDelta = parsed<Vector2>(e, key, *v);
      } else if (key == "position") {
        r.anchoredPosition = parsed<Vector2>(e, key, *v);
      } else if (key == "offsetMin") {
        setOffsetMin(r, parsed<Vector2>(e, key, *v));
      } else if (key == "offsetMax") {
        setOffsetMax(r, parsed<Vector2>(e, key, *v));
      }
    }
    // A rectangle attribute implies a rectangle, unless rect already has a value: with
    // rect="false" and a size, the object stays without one. The test asks whether the optional is
    // unset, not whether it is false.
    if (any && !o.rect) o.rect = true;
  }

  std::unique_ptr<ObjectPlan> object(const xml::Element& e) const {
    if (document_.hasText(e)) fail(e, "text is not allowed inside an object");
    auto o = std::make_unique<ObjectPlan>();
    o->name = "Object";
    o->line = e.line;
    applyObjectAttributes(*o, e, "");
    // An element that is neither object nor use is taken for a component, so a misspelt name is
    // reported by component() as an unknown component. The recursion goes as deep as the XML
    // nests, which parseStageFile limits.
    for (const auto& c : e.children) {
      if (c.name == "object") o->children.push_back(object(c));
      else if (c.name == "use") o->children.push_back(use(c));
      else o->components.push_back(component(c));
    }
    return o;
  }

  std::unique_ptr<ObjectPlan> use(const xml::Element& e) const {
    const std::string* path = e.attribute("template");
    if (path == nullptr) fail(e, "use needs a template");
    const StagePlan* t = nullptr;
    try {
      t = &templates_(*path);
    } catch (const DataFileError&) {
      // A fault inside the template keeps its own file and position; other exceptions are reported
      // at the use element by the handler below.
      throw;
    } catch (const std::exception& ex) {
      fail(e, "cannot use template '" + *path + "': " + ex.what());
    }
    // front() is the whole template, since parseStageFile accepts a template only with exactly one
    // root.
    auto o = t->roots.front()->clone();
    // The mark makes checkPaths and build open a new scope here, so the paths within the instance
    // start from its own root.
    o->templateRoot = true;
    o->line = e.line;
    applyObjectAttributes(*o, e, "template");
    // <add to="PATH"> puts more objects under an object of the instance ("." is its root);
    // <set to="PATH" .../> changes that object's attributes, such as active="false".
    for (const auto& add : e.children) {
      if (add.name != "add" && add.name != "set") fail(add, "use holds only add and set elements, not " + add.name);
      const std::string* to = add.attribute("to");
      if (to == nullptr) fail(add, add.name + " needs to=");
      ObjectPlan* under = resolveObjectPath(std::vector<ObjectPlan*>{o.get()}, o.get(), *to);
      if (under == nullptr) fail(add, "template '" + *path + "' has no object '" + *to + "'");
      if (add.name == "set") {
        if (!add.children.empty() || document_.hasText(add)) fail(add, "set holds nothing");
        applyObjectAttributes(*under, add, "to");
        continue;
      }
      for (const auto& c : add.children) {
        if (c.name == "object") under->children.push_back(object(c));
        else if (c.name == "use") under->children.push_back(use(c));
        else fail(c, "add holds objects, not " + c.name);
        // An added object belongs to the file that wrote it, not to the template: this mark lets
        // its paths resolve among that file's objects.
        under->children.back()->added = true;
      }
    }
    return o;
  }

  // Sorts the attributes by what has to happen to them later: plain fields and resources are set
  // when the component is created, references and reference lists only once the whole tree stands.
  // Values are checked here but kept as text, because no component exists yet.
  ComponentPlan component(const xml::Element& e) const {
    const ComponentType* type = ComponentRegistry::instance().find(e.name);
    if (type == nullptr) fail(e, "unknown component '" + e.name + "'");
    if (document_.hasText(e)) fail(e, "text is not allowed inside a component");
    ComponentPlan c;
    c.type = e.name;
    c.line = e.line;
    c.column = e.column;
    for (const auto& [key, value] : e.attributes) {
      // setUpOrder belongs to every component rather than to its registered fields, so it is taken
      // out before the field lookup would refuse it.
      if (key == "setUpOrder") {
        c.setUpOrder = parsed<int>(e, key, value);
        continue;
      }
      auto f = type->fields.find(key);
      if (f == type->fields.end()) fail(e, e.name + " has no field '" + key + "'");
      const ComponentType::Field& field = f->second;
      const std::string what = "field '" + key + "' of " + e.name;
      if (!field.settable) fail(e, what + " is kept by the component itself");
      if (field.isReference) {
        c.references.emplace_back(key, value);
      } else if (field.isReferenceList) {
        std::vector<std::string> paths = splitPaths(value);
        // An empty attribute or a trailing ';' leaves an empty item and fails here, so the count
        // below covers only real paths: "a;b" counts as 2 and fails a minCount of 3.
        if (std::any_of(paths.begin(), paths.end(), [](const std::string& p) { return p.empty(); }))
          fail(e, what + " is a list of object paths separated by ';', not '" + value + "'");
        if (paths.size() < field.minCount)
          fail(e, what + " needs at least " + std::to_string(field.minCount) + " objects, not " +
                      std::to_string(paths.size()));
        c.referenceLists.emplace_back(key, std::move(paths));
      } else if (field.resourceKind) {
        // Only the form of the path is checked. Whether the resource exists is found when the
        // objects are built, and a missing one is logged there instead of failing the file.
        if (!ResourceStore::isSafePath(value))
          fail(e, what + " must be a " + field.typeName + " path inside the resource store, not '" + value + "'");
        c.resources.emplace_back(key, value);
      } else {
        if (!field.check(value))
          fail(e, what + " must be a " + field.typeName + (field.condition.empty() ? "" : " " + field.condition) +
                      ", not '" + value + "'");
        c.fields.emplace_back(key, value);
      }
    }
    // Required fields are looked up among the written attributes, whichever of the plan's lists
    // they went into.
    for (const auto& entry : type->fields) {
      if (!entry.second.required) continue;
      const std::string& name = entry.first;
      const auto given = std::find_if(e.attributes.begin(), e.attributes.end(),
                                      [&](const auto& a) { return a.first == name; });
      if (given == e.attributes.end()) fail(e, e.name + " needs the field '" + name + "'");
    }
    for (const auto& b : e.children) c.bindings.push_back(binding(b, *type));
    return c;
  }

  BindingPlan binding(const xml::Element& e, const ComponentType& source) const {
    if (e.name != "on") fail(e, "unknown element '" + e.name + "' inside " + source.name);
    BindingPlan b;
    b.line = e.line;
    b.column = e.column;
    // Kept as text until the operation is known: its type depends on call, which may be written
    // after arg.
    std::optional<std::string> arg;
    for (const auto& [key, value] : e.attributes) {
      if (key == "event") b.event = value;
      else if (key == "target") b.target = value;
      else if (key == "arg") arg = value;
      else if (key == "call") {
        // The last dot divides the two, so "A.B.Run" means operation "Run" of type "A.B". A call
        // ending in a dot leaves the operation empty and is refused below, like a missing call.
        const auto dot = value.rfind('.');
        if (dot == std::string::npos) fail(e, "call must be Component.Operation, not '" + value + "'");
        b.targetType = value.substr(0, dot);
        b.operation = value.substr(dot + 1);
      } else {
        fail(e, "unknown attribute '" + key + "' on on");
      }
    }
    if (b.operation.empty()) fail(e, "on needs a call");
    if (b.event.empty()) {
      // The event may be left out only where the component has exactly one; with none or several
      // the choice would be open.
      if (source.events.size() != 1) fail(e, source.name + " has " + std::to_string(source.events.size()) +
                                               " events; say which one with event=");
      b.event = source.events.begin()->first;
    }
    auto ev = source.events.find(b.event);
    if (ev == source.events.end()) fail(e, source.name + " has no event '" + b.event + "'");
    // This confirms that the component type and its operation are registered. Whether the target
    // object carries such a component is left to checkPaths, when the tree is complete.
    const ComponentType* target = ComponentRegistry::instance().find(b.targetType);
    if (target == nullptr) fail(e, "unknown component '" + b.targetType + "'");
    auto op = target->operations.find(b.operation);
    if (op == target->operations.end()) fail(e, b.targetType + " has no operation '" + b.operation + "'");
    // A written arg is parsed now and replaces whatever the event carries. Without one, an
    // operation that takes an argument needs an event that carries a value; whether that value
    // fits shows at the call, where the handler made in link() throws if it is not accepted.
    if (arg) {
      if (op->second.argumentType.empty()) fail(e, b.targetType + "." + b.operation + " takes no argument");
      b.argument = op->second.parseArgument(*arg);
      if (!b.argument) fail(e, "argument of " + b.targetType + "." + b.operation + " must be a " + op->second.argumentType);
    } else if (!op->second.argumentType.empty() && ev->second.valueType.empty()) {
      fail(e, b.targetType + "." + b.operation + " needs an argument (arg=)");
    }
    return b;
  }

  // Every path of the file must name an object of it, and a binding's target must carry the
  // component it calls.
  using Scope = std::vector<const ObjectPlan*>;
  // scope: where the node's paths resolve; outer: the using file's, for objects it added.
  void checkPaths(const ObjectPlan& node, const Scope& scope, const Scope& outer) const {
    for (const auto& c : node.components) {
      // The lookups here are used without a test because component() refuses unknown types and
      // fields when it makes a plan.
      const ComponentType& type = *ComponentRegistry::instance().find(c.type);
      for (const auto& [field, path] : c.references) checkReference(c, type.fields.at(field), field, scope, node, path);
      for (const auto& [field, paths] : c.referenceLists)
        for (const auto& path : paths) checkReference(c, type.fields.at(field), field, scope, node, path);
      for (const auto& b : c.bindings) {
        const ObjectPlan* t = resolveObjectPath(scope, &node, b.target);
        if (t == nullptr) throw DataFileError(file_, b.line, b.column, "target '" + b.target + "' names no object");
        if (!carries(*t, b.targetType))
          throw DataFileError(file_, b.line, b.column, "'" + t->name + "' carries no " + b.targetType);
      }
    }
    // Inside a template's instance paths stay within it; objects the using file added see its scope.
    for (const auto& ch : node.children) {
      // Take a stage that uses a template "Door" and adds an object "Lamp" to it: the paths of
      // Door's own objects start from Door, those of Lamp from the stage's roots. An ordinary
      // child keeps the scope of its parent.
      if (ch->templateRoot) checkPaths(*ch, Scope{ch.get()}, scope);
      else if (ch->added) checkPaths(*ch, outer, outer);
      else checkPaths(*ch, scope, outer);
    }
  }

  // Whether each object of the file will have a rectangle; none where that depends on the parent
  // a template's instance will get.
  void noteRects(const ObjectPlan& node, std::optional<bool> parentRect) {
    // An object's own setting wins, otherwise the parent's answer is inherited, even when unknown.
    // This has to match the value_or(parentRect) rule in build(), or the check would judge a
    // different tree from the one built.
    const std::optional<bool> own = node.rect ? node.rect : parentRect;
    rects_[&node] = own;
    for (const auto& ch : node.children) noteRects(*ch, own);
  }

 private:
  static bool carries(const ObjectPlan& o, std::string_view type) {
    // Type names are compared exactly, the same test by which link() picks the component to call.
    return std::any_of(o.components.begin(), o.components.end(),
                       [&](const ComponentPlan& s) { return s.type == type; });
  }

  void checkReference(const ComponentPlan& c, const ComponentType::Field& f, const std::string& field,
                      const Scope& scope, const ObjectPlan& node, const std::string& path) const {
    const ObjectPlan* t = resolveObjectPath(scope, &node, path);
    if (t == nullptr) throw DataFileError(file_, c.line, c.column, "field '" + field + "' names no object '" + path + "'");
    const std::string what = "field '" + field + "' of " + c.type + " names '" + path + "'";
    if (!f.requiredComponent.empty() && !carries(*t, f.requiredComponent))
      throw DataFileError(file_, c.line, c.column, what + ", which carries no " + f.requiredComponent);
    if (f.requiresRect) {
      const auto it = rects_.find(t);
      // Only a known "no rectangle" is an error. An unknown answer is an empty optional, which
      // does not equal false, so it passes: the parent an instance gets may still give it a
      // rectangle.
      if (it != rects_.end() && it->second == false)
        throw DataFileError(file_, c.line, c.column, what + ", which has no rectangle");
    }
  }

  const std::string& file_;
  const xml::Document& document_;
  const TemplateLookup& templates_;
  // Keyed by the address of the plan node. The nodes are held by unique_ptr, so the addresses stay
  // good while the tree is not changed between noteRects and checkPaths.
  std::unordered_map<const ObjectPlan*, std::optional<bool>> rects_;
};

}  // namespace

std::unique_ptr<StagePlan> parseStageFile(std::string_view text, const std::string& file, bool isTemplate,
                                          const TemplateLookup& templates) {
  // Stage files are the engine's own: no document type declaration, and no nesting past the
  // tree's depth (every object is walked recursively).
  const xml::Document document(std::string(text),
                               xml::TreeRules{xml::Doctype::refused, xml::TreeRules::TooDeep::refused});
  // A document that failed to parse is turned away first, because the root is dereferenced below
  // without a test.
  if (const auto& error = document.error()) {
    throw DataFileError(file, error->line, error->column, xml::describe(*error));
  }
  const xml::Element* root = document.root();
  Parser p(file, document, templates);
  const std::string expected = isTemplate ? "template" : "stage";
  if (root->name != expected) p.fail(*root, "the root element must be " + expected + ", not " + root->name);
  if (!root->attributes.empty()) p.fail(*root, expected + " has no attributes");
  auto parsed = std::make_unique<StagePlan>();
  parsed->file = file;
  for (const auto& e : root->children) {
    if (e.name == "object") parsed->roots.push_back(p.object(e));
    else if (e.name == "use") parsed->roots.push_back(p.use(e));
    else p.fail(e, "expected object or use, not " + e.name);
  }
  // This is what use() relies on when it takes the front root of a template.
  if (isTemplate && parsed->roots.size() != 1) p.fail(*root, "a template holds exactly one object");
  std::vector<const ObjectPlan*> scope;
  // Paths in the file's own objects may start from any of its roots. A root that is itself a
  // template instance sees only itself, as the last loop passes it alone.
  for (const auto& r : parsed->roots) scope.push_back(r.get());
  // A template's root is placed under whatever object uses it; a stage's roots have no parent.
  for (const auto& r : parsed->roots) p.noteRects(*r, isTemplate ? std::nullopt : std::optional<bool>(false));
  for (const auto& r : parsed->roots)
    p.checkPaths(*r, r->templateRoot ? std::vector<const ObjectPlan*>{r.get()} : scope, scope);
  return parsed;
}

namespace {

// A created component whose references and bindings still wait for link(). parsed points into the
// plan, which must therefore live until link() is done; scope is an index, not a pointer, because
// scopes_ grows while objects are built.
struct PendingLink {
  Component* component;
  const ComponentPlan* parsed;
  DisplayObject* self;
  std::size_t scope;
};

// Used in a fixed order: set parent_, call build() for each root of the file, then link() once.
// Linking earlier would resolve paths in a tree and a root scope that are still incomplete.
class Builder {
 public:
  explicit Builder(World& world) : world_(world) {}

  DisplayObject* build(const ObjectPlan& s, DisplayObject* parent, std::size_t scope, std::size_t outer) {
    DisplayObject& o = parent != nullptr ? parent->addChild(s.name) : world_.createRoot(s.name);
    if (parent == parent_) scopes_[0].push_back(&o);  // a root of the file
    // scope says where this object's paths start, outer where those of objects added by the using
    // file do; both are indexes into scopes_.
    if (s.added) scope = outer;
    if (s.templateRoot) {
      // The surrounding scope becomes outer for what the using file added inside, and a new scope
      // holding only this instance's root takes its place.
      outer = scope;
      scopes_.push_back({&o});
      scope = scopes_.size() - 1;
    }
    o.setTag(s.tag);
    const bool parentRect = parent != nullptr && parent->hasRect();
    // Without a setting of its own the object follows its parent, and a root without a parent gets
    // no rectangle.
    if (s.rect.value_or(parentRect)) o.addRect(s.rectTransform);
    else o.removeRect();
    if (s.localPosition) o.setLocalPosition(*s.localPosition);
    if (s.rotation) o.setLocalEulerAngles(*s.rotation);
    if (s.scale) o.setLocalScale(*s.scale);
    for (const auto& c : s.components) {
      // Fields and resources are set as soon as the component is added; references wait in links_,
      // since their targets may not have been created.
      Component* comp = ComponentRegistry::instance().add(o, c.type);
      const ComponentType* type = ComponentRegistry::instance().find(c.type);
      for (const auto& [field, text] : c.fields) type->fields.at(field).setText(*comp, text);
      for (const auto& [field, path] : c.resources) loadResource(*comp, c.type, type->fields.at(field), field, path);
      if (c.setUpOrder) comp->setUpOrder = *c.setUpOrder;
      links_.push_back({comp, &c, &o, scope});
    }
    for (const auto& ch : s.children) build(*ch, &o, scope, outer);
    // The object is switched off only after its components and children have been made.
    if (!s.active) o.setActive(false);
    return &o;
  }

  void link() {
    for (const PendingLink& l : links_) {
      const ComponentType* type = ComponentRegistry::instance().find(l.parsed->type);
      for (const auto& [field, path] : l.parsed->references)
        type->fields.at(field).setReference(*l.component, resolveObjectPath(scopes_[l.scope], l.self, path));
      for (const auto& [field, paths] : l.parsed->referenceLists) {
        // The objects keep the order in which the paths were written.
        std::vector<DisplayObject*> objects;
        for (const auto& path : paths) objects.push_back(resolveObjectPath(scopes_[l.scope], l.self, path));
        type->fields.at(field).setReferences(*l.component, objects);
      }
      for (const BindingPlan& b : l.parsed->bindings) {
        DisplayObject* target = resolveObjectPath(scopes_[l.scope], l.self, b.target);
        // Held weakly, since the component called may go while the one that raises the event
        // remains. If the target has several components of the type, the first is taken.
        Weak<Component> callee;
        if (target != nullptr)
          for (const auto& c : target->components())
            if (c->typeName() == b.targetType) {
              callee = Weak<Component>(c.get());
              break;
            }
        const ComponentType::Operation op = ComponentRegistry::instance().find(b.targetType)->operations.at(b.operation);
        // The handler gets copies of the operation, argument and name: it stays with the event
        // after buildObjects returns, when the plan may be gone.
        const std::optional<Value> fixed = b.argument;
        const std::string what = b.targetType + "." + b.operation;
        type->events.at(b.event).listen(*l.component, [callee, op, fixed, what](const Value& carried) {
          Component* c = callee.get();
          if (c == nullptr) throw Failure("the component behind " + what + " is gone");
          if (!op.call(*c, fixed ? *fixed : carried)) throw Failure("cannot pass the event's value to " + what);
        });
      }
    }
  }

  // Index 0 is the file's own scope and starts empty; build() fills it with the file's roots. Each
  // template instance appends another.
  std::vector<std::vector<DisplayObject*>> scopes_{{}};
  // The parent that the file's roots are placed under, or null for none. build() recognises a root
  // by comparing with it, so it must be set before the first build().
  DisplayObject* parent_ = nullptr;

 private:
  // A missing resource leaves the field empty: the stage still works, without it.
  void loadResource(Component& c, const std::string& type, const ComponentType::Field& f, const std::string& field,
                    const std::string& path) {
    // The store is asked for only when the world has one; without it the field stays empty and the
    // same message is logged.
    const bool found = world_.hasStore() && f.setResource(c, world_.store(), path);
    if (!found)
      log("no " + f.typeName + " '" + path + "' for the field '" + field + "' of " + type + " on '" + c.object().name() +
          "'");
  }

  World& world_;
  std::vector<PendingLink> links_;
};

}  // namespace

// Returns the first root built, or null for a plan without roots. The batch is declared before the
// builder and lasts until the return, so it spans both the creation and the linking.
DisplayObject* buildObjects(World& world, const StagePlan& parsed, DisplayObject* parent) {
  World::CreationBatch batch(world);
  Builder b(world);
  b.parent_ = parent;
  DisplayObject* first = nullptr;
  for (const auto& r : parsed.roots) {
    DisplayObject* o = b.build(*r, parent, 0, 0);
    if (first == nullptr) first = o;
  }
  b.link();
  return first;
}

}  // namespace engine
