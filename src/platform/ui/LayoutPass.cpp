#include "platform/ui/LayoutPass.h"

#include <algorithm>

#include "platform/core/DisplayObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

float sizeAlong(const RectTransform& r, Vector2 parentSize, glm::length_t a) {
  return parentSize[a] * (r.anchorMax[a] - r.anchorMin[a]) + r.sizeDelta[a];
}

}  // namespace

void LayoutPass::run(World& world, const TextMeasurer& measurer) {
  measurer_ = &measurer;
  nodes_.clear();
  collected_.clear();
  for (const auto& root : world.roots()) {
    const auto first = static_cast<int>(nodes_.size());
    collect(*root, -1);
    if (static_cast<int>(nodes_.size()) > first) placeWidthsMeasureHeights(first);
  }
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    place(static_cast<int>(i), 1);
    const Node& n = nodes_[i];
    if (!(collected_[i] == n.rect)) *n.target = n.rect;
  }
}

LayoutPass::Role LayoutPass::roleOf(const Component& c) {
  const std::type_info* type = &typeid(c);
  for (const auto& [known, role] : roles_)
    if (known == type) return role;
  Role role = Role::None;
  if (dynamic_cast<const LayoutGroup*>(&c) != nullptr) role = Role::Group;
  else if (dynamic_cast<const LayoutElement*>(&c) != nullptr) role = Role::Element;
  else if (dynamic_cast<const ContentSizeFitter*>(&c) != nullptr) role = Role::Fitter;
  else if (dynamic_cast<const Text*>(&c) != nullptr) role = Role::Text;
  else if (dynamic_cast<const Image*>(&c) != nullptr) role = Role::Image;
  roles_.emplace_back(type, role);
  return role;
}

void LayoutPass::collect(DisplayObject& o, int parent) {
  if (!o.activeSelf() || o.destroying() || !o.hasRect()) return;
  if (parent < 0)
    if (Canvas* canvas = o.tryGet<Canvas>()) canvas->apply();
  const int index = static_cast<int>(nodes_.size());
  Node& n = nodes_.emplace_back();
  n.target = &o.rect();
  n.rect = *n.target;
  collected_.push_back(n.rect);
  n.parent = parent;
  const LayoutElement* element = nullptr;
  bool fitter = false;
  for (const auto& c : o.components()) {
    const Role role = roleOf(*c);
    if (role == Role::None || c->destroying()) continue;
    Component* p = c.get();
    switch (role) {
      case Role::Group: n.group = static_cast<LayoutGroup*>(p); break;
      case Role::Element: element = static_cast<const LayoutElement*>(p); break;
      case Role::Fitter: {
        const auto* f = static_cast<const ContentSizeFitter*>(p);
        n.fit[0] = f->fitOn(0);
        n.fit[1] = f->fitOn(1);
        fitter = true;
        break;
      }
      case Role::Text: n.text = static_cast<Text*>(p); break;
      case Role::Image: n.showsPicture = n.showsPicture || static_cast<const Image*>(p)->hasPicture(); break;
      case Role::None: break;
    }
  }
  n.ignored = element != nullptr && element->ignoreLayout;
  if (element != nullptr) n.heightOverrides = element->overrides(1);
  n.parentSize = parent >= 0 ? nodes_[static_cast<std::size_t>(parent)].size : o.parentRect().size();
  n.size = rectSize(n.rect, n.parentSize);
  const bool inGroup = parent >= 0 && nodes_[static_cast<std::size_t>(parent)].group != nullptr && !n.ignored;
  n.measured = inGroup || fitter;
  for (const auto& child : o.children()) collect(*child, index);
  Node& whole = nodes_[static_cast<std::size_t>(index)];
  whole.end = static_cast<int>(nodes_.size());
  // The subtree is complete: whether it shows a picture is known before any group measures it.
  if (whole.showsPicture && parent >= 0) nodes_[static_cast<std::size_t>(parent)].showsPicture = true;
  measure(index, 0, element != nullptr ? element->overrides(0) : kNoOverrides);
}

void LayoutPass::placeWidthsMeasureHeights(int node) {
  place(node, 0);
  const int end = nodes_[static_cast<std::size_t>(node)].end;
  for (int j = node + 1; j < end; j = nodes_[static_cast<std::size_t>(j)].end) placeWidthsMeasureHeights(j);
  measure(node, 1, nodes_[static_cast<std::size_t>(node)].heightOverrides);
}

void LayoutPass::gatherChildren(int node, int axis) {
  children_.clear();
  const Node& n = nodes_[static_cast<std::size_t>(node)];
  const auto a = static_cast<glm::length_t>(axis);
  for (int j = node + 1; j < n.end; j = nodes_[static_cast<std::size_t>(j)].end) {
    Node& c = nodes_[static_cast<std::size_t>(j)];
    if (c.ignored) continue;
    // Filled in place: a temporary written in halves and copied whole stalls the store.
    LayoutChild& child = children_.emplace_back();
    child.rect = &c.rect;
    // Until the group places, this is the size along the axis as collected; when it places, its
    // own size may have changed, and with it the size of a child stretched along the axis.
    child.currentSize = sizeAlong(c.rect, n.size, a);
    child.showsPicture = c.showsPicture;
    child.sizes = n.group->childSizes(axis, c.sizes, child.currentSize);
  }
}

LayoutSizes LayoutPass::contentSizes(int node, int axis) {
  const Node& n = nodes_[static_cast<std::size_t>(node)];
  LayoutSizes s;
  if (n.text != nullptr) {
    s.preferred = axis == 0 ? n.text->preferredWidth(*measurer_) : n.text->preferredHeight(n.size.x, *measurer_);
  }
  if (n.group != nullptr) {
    gatherChildren(node, axis);
    const LayoutSizes g = n.group->measure(axis, children_, n.size);
    s.min = std::max(s.min, g.min);
    s.preferred = std::max(s.preferred, g.preferred);
    s.flexible = std::max(s.flexible, g.flexible);
  }
  return s;
}

void LayoutPass::measure(int node, int axis, LayoutSizes overrides) {
  if (!nodes_[static_cast<std::size_t>(node)].measured) return;
  const LayoutSizes s = withOverrides(contentSizes(node, axis), overrides);
  nodes_[static_cast<std::size_t>(node)].sizes = s;
}

void LayoutPass::place(int node, int axis) {
  const auto a = static_cast<glm::length_t>(axis);
  Node& n = nodes_[static_cast<std::size_t>(node)];
  if (n.parent >= 0) n.parentSize[a] = nodes_[static_cast<std::size_t>(n.parent)].size[a];
  const FitMode fit = n.fit[axis];
  if (fit != FitMode::Unconstrained) {
    const float wanted = fit == FitMode::MinSize ? n.sizes.min : n.sizes.preferred;
    n.rect.sizeDelta[a] = wanted - n.parentSize[a] * (n.rect.anchorMax[a] - n.rect.anchorMin[a]);
  }
  n.size[a] = sizeAlong(n.rect, n.parentSize, a);
  if (n.group != nullptr) {
    gatherChildren(node, axis);
    n.group->place(axis, children_, n.size);
  }
}

}  // namespace engine
