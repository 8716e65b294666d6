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
  if (stamp_ != world.structureStamp()) learn(world);
  for (const Root& r : roots_) {
    if (r.canvas != nullptr) r.canvas->apply();
    readInputs(r);
  }
  for (const auto& p : pictures_)
    if (p.component->hasPicture()) nodes_[static_cast<std::size_t>(p.node)].showsPicture = true;
  for (const auto& f : fitters_) {
    Node& n = nodes_[static_cast<std::size_t>(f.node)];
    n.fit[0] = f.component->fitOn(0);
    n.fit[1] = f.component->fitOn(1);
  }
  for (const Root& r : roots_) {
    measureWidths(r);
    placeWidthsMeasureHeights(r.node);
  }
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    place(static_cast<int>(i), 1);
    const Node& n = nodes_[i];
    const Source& s = sources_[i];
    if (!(s.collected == n.rect)) *s.target = n.rect;
  }
}

void LayoutPass::learn(World& world) {
  nodes_.clear();
  sources_.clear();
  roots_.clear();
  pictures_.clear();
  fitters_.clear();
  for (const auto& root : world.roots()) learn(*root, -1);
  stamp_ = world.structureStamp();
}

void LayoutPass::learn(DisplayObject& o, int parent) {
  if (!o.activeSelf() || o.destroying() || !o.hasRect()) return;
  const int index = static_cast<int>(nodes_.size());
  if (parent < 0) roots_.push_back({index, &o, o.tryGet<Canvas>()});
  Node& n = nodes_.emplace_back();
  Source& source = sources_.emplace_back();
  source.target = &o.rect();
  n.parent = parent;
  for (const auto& c : o.components()) {
    if (c->destroying()) continue;
    Component* p = c.get();
    if (c->hasRole(ComponentRole::LayoutGroup)) n.group = static_cast<LayoutGroup*>(p);
    else if (c->hasRole(ComponentRole::LayoutElement)) source.element = static_cast<const LayoutElement*>(p);
    else if (c->hasRole(ComponentRole::SizeFitter)) {
      fitters_.push_back({index, static_cast<const ContentSizeFitter*>(p)});
      n.fitted = true;
    } else if (c->hasRole(ComponentRole::Label)) n.text = static_cast<Text*>(p);
    else if (c->hasRole(ComponentRole::Picture)) pictures_.push_back({index, static_cast<const Image*>(p)});
  }
  for (const auto& child : o.children()) learn(*child, index);
  nodes_[static_cast<std::size_t>(index)].end = static_cast<int>(nodes_.size());
}

void LayoutPass::readInputs(const Root& root) {
  const auto first = static_cast<std::size_t>(root.node);
  const auto end = static_cast<std::size_t>(nodes_[first].end);
  const Vector2 screen = root.object->parentRect().size();
  for (std::size_t i = first; i < end; ++i) {
    if (i + 8 < end) {
      const Source& ahead = sources_[i + 8];
      __builtin_prefetch(ahead.target);
      __builtin_prefetch(&ahead.target->sizeDelta);
      if (ahead.element != nullptr) {
        __builtin_prefetch(&ahead.element->ignoreLayout);
        __builtin_prefetch(&ahead.element->flexibleHeight);
      }
    }
    Node& n = nodes_[i];
    Source& s = sources_[i];
    n.rect = *s.target;
    s.collected = n.rect;
    const LayoutElement* element = s.element;
    n.ignored = element != nullptr && element->ignoreLayout;
    n.widthOverrides = element != nullptr ? element->overrides(0) : kNoOverrides;
    n.heightOverrides = element != nullptr ? element->overrides(1) : kNoOverrides;
    n.sizes = {};
    n.showsPicture = false;
    const Node* parent = n.parent >= 0 ? &nodes_[static_cast<std::size_t>(n.parent)] : nullptr;
    n.parentSize = parent != nullptr ? parent->size : screen;
    n.size = rectSize(n.rect, n.parentSize);
    n.measured = (parent != nullptr && parent->group != nullptr && !n.ignored) || n.fitted;
  }
}

void LayoutPass::measureWidths(const Root& root) {
  // Children come after their parent, so going backwards every subtree is complete (whether it
  // shows a picture, its widths) before its parent is measured.
  for (int i = nodes_[static_cast<std::size_t>(root.node)].end - 1; i >= root.node; --i) {
    if (i - 8 >= root.node) {
      const Node& ahead = nodes_[static_cast<std::size_t>(i - 8)];
      if (ahead.text != nullptr) ahead.text->prefetchSizes();
      if (ahead.group != nullptr) __builtin_prefetch(&ahead.group->padding);
    }
    const Node& n = nodes_[static_cast<std::size_t>(i)];
    if (n.showsPicture && n.parent >= 0) nodes_[static_cast<std::size_t>(n.parent)].showsPicture = true;
    measure(i, 0, n.widthOverrides);
  }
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
