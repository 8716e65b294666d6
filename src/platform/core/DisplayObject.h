#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Failure.h"
#include "platform/core/Handles.h"
#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/core/TypeName.h"
#include "platform/core/Weak.h"

namespace engine {

class World;

// A node of the display hierarchy. It owns its children and its components; everything else
// refers to it through a Weak reference. An object with a rectangle is an interface object: its
// local x and y follow from the rectangle inside the parent's rectangle.
class DisplayObject {
 public:
  DisplayObject(World& world, std::string name);
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  ~DisplayObject();

  World& world() const { return *world_; }
  Handle handle() const { return handle_; }
  ObjectRef ref() { return ObjectRef(this); }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::optional<std::string>& tag() const { return tag_; }
  void setTag(std::optional<std::string> tag) { tag_ = std::move(tag); }
  bool hasTag(std::string_view tag) const { return tag_ && *tag_ == tag; }

  // Active only when this object and every ancestor are.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);
  bool destroying() const { return destroying_; }

  // Hierarchy.
  DisplayObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  DisplayObject& child(std::size_t index) const;  // throws Failure when out of range
  DisplayObject* findChild(std::string_view name) const;
  // The first object of the name below this one, depth first, inactive ones included.
  DisplayObject* findDescendant(std::string_view name) const;
  const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  DisplayObject& root();
  bool isDescendantOf(const DisplayObject& other) const;
  // Moves this object to the end of newParent's children (nullptr: a root of its stage). With
  // keepWorldPlacement the world position, rotation and scale stay as they were.
  void setParent(DisplayObject* newParent, bool keepWorldPlacement = true);
  DisplayObject& addChild(std::string name);

  // Transform. Positions are in world units; for interface objects one unit is one screen pixel
  // below a canvas that scales by one.
  Vector3 localPosition() const;
  void setLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion q) { localRotation_ = glm::normalize(q); }
  Vector3 localEulerAngles() const { return eulerFromQuaternion(localRotation_); }
  void setLocalEulerAngles(Vector3 degrees) { localRotation_ = quaternionFromEuler(degrees); }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s) { localScale_ = s; }
  Matrix4 localMatrix() const;
  // The same with the parent's rectangle (parentRect()) given, for walks down the tree that
  // carry it rather than climb to the root for every object.
  Matrix4 localMatrixIn(const Rect& parentRect) const;
  Matrix4 worldMatrix() const;
  Vector3 position() const;
  void setPosition(Vector3 world);
  Quaternion rotation() const;
  void setRotation(Quaternion world);
  Vector3 lossyScale() const;

  // Interface rectangle.
  bool hasRect() const { return rect_.has_value(); }
  RectTransform& rect();  // throws Failure when the object has none
  const RectTransform& rect() const;
  RectTransform* tryRect() { return rect_ ? &*rect_ : nullptr; }
  void addRect(RectTransform r = {});
  void removeRect();
  // The rectangle in the object's own space (origin at the pivot); zero size without a rect.
  Rect localRect() const;
  Rect localRectIn(const Rect& parentRect) const;
  // The rectangle in which this object's anchors are placed, in the parent's space.
  Rect parentRect() const;
  // Bounding box of the four world corners.
  Rect worldRect() const;

  // Components.
  template <class T, class... A>
  T& add(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    attach(std::move(c), typeNameOf<T>());
    return ref;
  }
  Component& attach(std::unique_ptr<Component> component, std::string typeName);
  template <class T>
  T* tryGet() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroying()) return t;
    return nullptr;
  }
  template <class T>
  T& get() const {
    if (T* t = tryGet<T>()) return *t;
    throw Failure("no " + std::string(typeNameOf<T>()) + " on '" + name_ + "'");
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  void onBecameActive();
  std::unique_ptr<DisplayObject> detach();

  World* world_;
  Handle handle_;
  std::string name_;
  std::optional<std::string> tag_;
  bool activeSelf_ = true;
  bool destroying_ = false;
  DisplayObject* parent_ = nullptr;
  std::vector<std::unique_ptr<DisplayObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  std::optional<RectTransform> rect_;
};

}  // namespace engine
