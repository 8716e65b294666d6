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
  nodes_.clear();
  for (const auto& root : world.roots()) collect(*root, -1);
  // Children come after their parent, so one backward sweep tells every subtree.
  for (std::size_t i = nodes_.size(); i-- > 0;)
    if (nodes_[i].showsPicture && nodes_[i].parent >= 0) nodes_[static_cast<std::size_t>(nodes_[i].parent)].showsPicture = true;
  for (int axis = 0; axis < 2; ++axis) {
    measure(axis, measurer);
    place(axis);
  }
}

void LayoutPass::collect(DisplayObject& o, int parent) {
  if (!o.activeSelf() || o.destroying() || !o.hasRect()) return;
  if (parent < 0)
    if (Canvas* canvas = o.tryGet<Canvas>()) canvas->apply();
  const int index = static_cast<int>(nodes_.size());
  Node& n = nodes_.emplace_back();
  n.object = &o;
  n.rect = &o.rect();
  n.parent = parent;
  for (const auto& c : o.components()) {
    if (c->destroying()) continue;
    Component* p = c.get();
    if (auto* g = dynamic_cast<LayoutGroup*>(p)) n.group = g;
    else if (auto* e = dynamic_cast<LayoutElement*>(p)) n.element = e;
    else if (auto* f = dynamic_cast<ContentSizeFitter*>(p)) n.fitter = f;
    else if (auto* t = dynamic_cast<Text*>(p)) n.text = t;
    else if (const auto* image = dynamic_cast<const Image*>(p)) n.showsPicture = n.showsPicture || image->hasPicture();
  }
  n.ignored = n.element != nullptr && n.element->ignoreLayout;
  n.parentSize = parent >= 0 ? nodes_[static_cast<std::size_t>(parent)].size : o.parentRect().size();
  n.size = rectSize(*n.rect, n.parentSize);
  const bool inGroup = parent >= 0 && nodes_[static_cast<std::size_t>(parent)].group != nullptr && !n.ignored;
  n.measured = inGroup || n.fitter != nullptr;
  for (const auto& child : o.children()) collect(*child, index);
  nodes_[static_cast<std::size_t>(index)].end = static_cast<int>(nodes_.size());
}

void LayoutPass::gatherChildren(int node, int axis, bool placing) {
  children_.clear();
  const Node& n = nodes_[static_cast<std::size_t>(node)];
  const auto a = static_cast<glm::length_t>(axis);
  for (int j = node + 1; j < n.end; j = nodes_[static_cast<std::size_t>(j)].end) {
    Node& c = nodes_[static_cast<std::size_t>(j)];
    if (c.ignored) continue;
    // While measuring, sizes along the axis are as collected; placing may have resized the
    // group itself, and with it children stretched along the axis.
    const float current = placing ? sizeAlong(*c.rect, n.size, a) : c.size[a];
    children_.push_back({c.rect, n.group->childSizes(axis, c.sizes, current), current, c.showsPicture});
  }
}

LayoutSizes LayoutPass::contentSizes(int node, int axis, const TextMeasurer& measurer) {
  const Node& n = nodes_[static_cast<std::size_t>(node)];
  LayoutSizes s;
  if (n.text != nullptr) {
    s.preferred = axis == 0 ? n.text->preferredWidth(measurer) : n.text->preferredHeight(n.size.x, measurer);
  }
  if (n.group != nullptr) {
    gatherChildren(node, axis, false);
    const LayoutSizes g = n.group->measure(axis, children_, n.size);
    s.min = std::max(s.min, g.min);
    s.preferred = std::max(s.preferred, g.preferred);
    s.flexible = std::max(s.flexible, g.flexible);
  }
  return s;
}

void LayoutPass::measure(int axis, const TextMeasurer& measurer) {
  for (std::size_t i = nodes_.size(); i-- > 0;) {
    Node& n = nodes_[i];
    if (!n.measured) continue;
    LayoutSizes s = contentSizes(static_cast<int>(i), axis, measurer);
    if (n.element != nullptr) s = n.element->applyTo(s, axis);
    s.preferred = std::max(s.preferred, s.min);
    n.sizes = s;
  }
}

void LayoutPass::place(int axis) {
  const auto a = static_cast<glm::length_t>(axis);
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    Node& n = nodes_[i];
    if (n.parent >= 0) n.parentSize[a] = nodes_[static_cast<std::size_t>(n.parent)].size[a];
    if (n.fitter != nullptr && n.fitter->fitOn(axis) != FitMode::Unconstrained) {
      const float wanted = n.fitter->fitOn(axis) == FitMode::MinSize ? n.sizes.min : n.sizes.preferred;
      n.rect->sizeDelta[a] = wanted - n.parentSize[a] * (n.rect->anchorMax[a] - n.rect->anchorMin[a]);
    }
    n.size[a] = sizeAlong(*n.rect, n.parentSize, a);
    if (n.group != nullptr) {
      gatherChildren(static_cast<int>(i), axis, true);
      n.group->place(axis, children_, n.size);
    }
  }
}

}  // namespace engine
