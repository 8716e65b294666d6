/*
 * Keeps a tree in which each object owns its children and components, and works out placement by
 * climbing the parent links on every call, so no cached matrix can go stale. Changes to the tree,
 * the active flag or the presence of a rectangle are reported to the world. For an object with a
 * rectangle, local x and y come from the anchors inside the parent's rectangle, so position code
 * goes through localPosition and setLocalPosition and not straight to the stored field.
 */
#include "platform/core/DisplayObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/World.h"

namespace engine {

DisplayObject::DisplayObject(World& world, std::string name)
    : world_(&world), handle_(HandleTable::instance().add(this)), name_(std::move(name)) {}

DisplayObject::~DisplayObject() {
  // Children and components go first, while this object can still be named in their handles.
  children_.clear();
  components_.clear();
  HandleTable::instance().remove(handle_);
}

bool DisplayObject::activeInHierarchy() const {
  for (const DisplayObject* o = this; o != nullptr; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

// Under an inactive ancestor the flag changes and the structure is reported, but the object is not
// announced as active.
void DisplayObject::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  world_->structureChanged();
  if (active && activeInHierarchy()) world_->objectBecameActive(*this);
}

DisplayObject& DisplayObject::child(std::size_t index) const {
  if (index >= children_.size())
    throw Failure("'" + name_ + "' has no child " + std::to_string(index) + " (it has " +
                  std::to_string(children_.size()) + ")");
  return *children_[index];
}

// Looks at direct children only; among duplicates the first in sibling order wins.
DisplayObject* DisplayObject::findChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// A child's whole subtree is searched before its next sibling, so a deeper match under the first
// child beats a direct second child.
DisplayObject* DisplayObject::findDescendant(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (DisplayObject* d = c->findDescendant(name)) return d;
  }
  return nullptr;
}

std::size_t DisplayObject::siblingIndex() const {
  const auto& list = parent_ != nullptr ? parent_->children_ : world_->roots();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

// The index counts positions after this object has been taken out: in A, B, C, moving A to 1 gives
// B, A, C, and 2 or more puts it last.
void DisplayObject::setSiblingIndex(std::size_t index) {
  if (parent_ == nullptr) return;  // roots keep their load order
  auto& list = parent_->children_;
  const std::size_t from = siblingIndex();
  // Ownership is moved out first; erasing the slot while it still held the pointer would destroy
  // this object.
  auto self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  index = std::min(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  world_->hierarchyChanged();
}

DisplayObject& DisplayObject::root() {
  DisplayObject* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  return *o;
}

bool DisplayObject::isDescendantOf(const DisplayObject& other) const {
  for (const DisplayObject* o = parent_; o != nullptr; o = o->parent_)
    if (o == &other) return true;
  return false;
}

// Hands ownership to the caller, who must keep the result: dropping it destroys this object and
// its subtree.
std::unique_ptr<DisplayObject> DisplayObject::detach() {
  if (parent_ == nullptr) return world_->takeRoot(*this);
  auto& list = parent_->children_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == this; });
  auto self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  world_->structureChanged();
  return self;
}

void DisplayObject::setParent(DisplayObject* newParent, bool keepWorldPlacement) {
  if (newParent == parent_) return;
  // A cycle would make every climb to the root endless. These checks run before any change, so a
  // failure leaves the tree as it was.
  if (newParent == this || (newParent != nullptr && newParent->isDescendantOf(*this)))
    throw Failure("cannot put '" + name_ + "' under itself");
  if (newParent != nullptr && newParent->world_ != world_) throw Failure("cannot move objects between worlds");
  // Must be read before detach, because it depends on the old ancestors.
  const Matrix4 world = worldMatrix();
  auto self = detach();
  if (newParent != nullptr) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
  } else {
    world_->addRoot(std::move(self));
  }
  world_->hierarchyChanged();
  if (keepWorldPlacement) {
    const Matrix4 parentWorld = parent_ != nullptr ? parent_->worldMatrix() : Matrix4(1.0f);
    // World equals parent world times local, so the inverse of the new parent's matrix leaves the
    // local part.
    const Matrix4 local = glm::inverse(parentWorld) * world;
    // Each of the first three columns is a rotated axis times its scale, so its length is the
    // scale: (0, 2, 0) gives 2 and the axis (0, 1, 0).
    const Vector3 scale{glm::length(Vector3(local[0])), glm::length(Vector3(local[1])), glm::length(Vector3(local[2]))};
    glm::mat3 rotation(1.0f);
    // An axis scaled to zero has no direction left; it keeps its identity column, which avoids
    // dividing by zero.
    for (int i = 0; i < 3; ++i)
      if (scale[i] != 0) rotation[i] = Vector3(local[i]) / scale[i];
    localScale_ = scale;
    localRotation_ = glm::normalize(glm::quat_cast(rotation));
    // Goes through the setter, after parent_ is set, so a rectangle is shifted relative to its new
    // parent's rectangle.
    setLocalPosition(Vector3(local[3]));
  }
  // Comes last, so the object already has its new parent and placement when the world is told.
  if (activeInHierarchy()) world_->objectBecameActive(*this);
}

// Below an object with a rectangle the child gets a default one as well. The returned reference
// survives later additions, since the list holds pointers.
DisplayObject& DisplayObject::addChild(std::string name) {
  auto child = std::make_unique<DisplayObject>(*world_, std::move(name));
  child->parent_ = this;
  if (rect_) child->rect_ = RectTransform{};
  children_.push_back(std::move(child));
  world_->structureChanged();
  return *children_.back();
}

void DisplayObject::addRect(RectTransform r) {
  rect_ = r;
  world_->structureChanged();
}

// Local x and y now come from localPosition_ again, which setLocalPosition left alone while there
// was a rectangle.
void DisplayObject::removeRect() {
  rect_.reset();
  world_->structureChanged();
}

// A root is placed in the screen, with its corner at the origin. A parent without a rectangle
// gives zero size, so anchors then add nothing.
Rect DisplayObject::parentRect() const {
  if (parent_ == nullptr) return {{0, 0}, world_->screenSize()};
  return parent_->localRect();
}

Rect DisplayObject::localRect() const {
  if (!rect_) return {};
  return localRectIn(parentRect());
}

Rect DisplayObject::localRectIn(const Rect& parentRect) const {
  if (!rect_) return {};
  return engine::localRect(*rect_, parentRect.size());
}

Vector3 DisplayObject::localPosition() const {
  if (!rect_) return localPosition_;
  const Vector2 p = pivotInParent(*rect_, parentRect());
  return {p.x, p.y, localPosition_.z};
}

// The pivot moves one for one with anchoredPosition, so adding the difference is enough: from x 50
// to 80 adds 30, and anchors and size stay.
void DisplayObject::setLocalPosition(Vector3 p) {
  if (rect_) {
    const Vector3 now = localPosition();
    rect_->anchoredPosition += Vector2(p.x - now.x, p.y - now.y);
    localPosition_.z = p.z;
  } else {
    localPosition_ = p;
  }
}

Matrix4 DisplayObject::localMatrix() const { return localMatrixIn(rect_ ? parentRect() : Rect{}); }

// Points are scaled first, then rotated, then moved; another order would let scale or rotation
// distort the offset.
Matrix4 DisplayObject::localMatrixIn(const Rect& parentRect) const {
  Vector3 p = localPosition_;
  if (rect_) {
    const Vector2 pivot = pivotInParent(*rect_, parentRect);
    p = {pivot.x, pivot.y, localPosition_.z};
  }
  Matrix4 m = glm::translate(Matrix4(1.0f), p);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

Matrix4 DisplayObject::worldMatrix() const {
  return parent_ != nullptr ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Vector3 DisplayObject::position() const { return Vector3(worldMatrix()[3]); }

void DisplayObject::setPosition(Vector3 world) {
  const Matrix4 parentWorld = parent_ != nullptr ? parent_->worldMatrix() : Matrix4(1.0f);
  // The fourth component 1 marks a point, so the parent's translation is undone too.
  setLocalPosition(Vector3(glm::inverse(parentWorld) * glm::vec4(world, 1.0f)));
}

Quaternion DisplayObject::rotation() const {
  return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void DisplayObject::setRotation(Quaternion world) {
  const Quaternion parentRotation = parent_ != nullptr ? parent_->rotation() : Quaternion(1, 0, 0, 0);
  localRotation_ = glm::normalize(glm::inverse(parentRotation) * world);
}

// Multiplies axis by axis and ignores rotation, so it is only approximate below a rotated,
// unevenly scaled parent.
Vector3 DisplayObject::lossyScale() const {
  return parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
}

RectTransform& DisplayObject::rect() {
  if (!rect_) throw Failure("'" + name_ + "' has no rectangle");
  return *rect_;
}

const RectTransform& DisplayObject::rect() const {
  if (!rect_) throw Failure("'" + name_ + "' has no rectangle");
  return *rect_;
}

Rect DisplayObject::worldRect() const {
  const Rect local = localRect();
  const Matrix4 m = worldMatrix();
  // Starts inside out, so the first corner replaces both bounds. All four corners are needed under
  // rotation: a 100 by 100 square turned 45 degrees has a box about 141 wide.
  Rect out{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (Vector2 corner : {local.min, Vector2(local.min.x, local.max.y), local.max, Vector2(local.max.x, local.min.y)}) {
    const Vector2 p = Vector2(m * glm::vec4(corner, 0.0f, 1.0f));
    out.min = glm::min(out.min, p);
    out.max = glm::max(out.max, p);
  }
  return out;
}

Component& DisplayObject::attach(std::unique_ptr<Component> component, std::string typeName) {
  Component& c = *component;
  c.object_ = this;
  c.typeName_ = std::move(typeName);
  c.handle_ = HandleTable::instance().add(&c);
  components_.push_back(std::move(component));
  // The owner, type name and handle are set and the component is in the list before the world
  // hears of it.
  world_->componentAttached(c);
  return c;
}

}  // namespace engine
