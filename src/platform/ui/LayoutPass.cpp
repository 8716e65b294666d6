/*
 * Measures and places interface rectangles in working copies, then writes the changed ones back to
 * their objects. When the structure stamp differs, learn rebuilds the nodes depth first; otherwise
 * readAndMeasureWidths refreshes them, and both leave widths measured from the leaves up.
 * placeWidthsMeasureHeights then fixes widths on its way down and measures heights on its way
 * back, and the closing loop in run places heights. The steps share nodes_, whose sizes hold one
 * axis at a time, so their order matters.
 */
#include "platform/ui/LayoutPass.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/DisplayObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// The anchors' share of the parent plus sizeDelta: a parent of 200 with anchors 0.25 and 0.75 and
// a sizeDelta of -20 gives 80.
float sizeAlong(const RectTransform& r, Vector2 parentSize, glm::length_t a) {
  return parentSize[a] * (r.anchorMax[a] - r.anchorMin[a]) + r.sizeDelta[a];
}

// The first sweep reads each object's rectangle and element through pointers, which in a long
// list miss every cache. It asks for them this many nodes ahead: enough to cover the time main
// memory takes to answer, few enough that they are still cached when the sweep gets there.
constexpr std::size_t kAhead = 8;

// Asks the processor to fetch the cache lines that hold the bytes from first up to end.
void prefetch(const void* first, const void* end) {
  constexpr std::uintptr_t kLine = 64;
  // The address of the last byte, not one past it, so a range ending on a line boundary does not
  // fetch the line after. Bytes 100 to 139 touch the lines at 64 and 128.
  const auto last = reinterpret_cast<std::uintptr_t>(end) - 1;
  for (auto line = reinterpret_cast<std::uintptr_t>(first) & ~(kLine - 1); line <= last; line += kLine)
    __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace

void LayoutPass::run(World& world, const TextMeasurer& measurer) {
  measurer_ = &measurer;
  nextPicture_ = 0;
  nextFitter_ = 0;
  if (stamp_ != world.structureStamp()) {
    // Taken first: anything that changed the tree while it was learnt shows at the next pass.
    stamp_ = world.structureStamp();
    forget();
    for (const auto& root : world.roots()) {
      const auto first = static_cast<int>(nodes_.size());
      learn(*root, -1);
      // learn adds nothing for a root that is inactive, being destroyed or without a rectangle;
      // first would then index past the end.
      if (static_cast<int>(nodes_.size()) > first) placeWidthsMeasureHeights(first);
    }
  } else {
    for (const Root& r : roots_) {
      if (r.canvas != nullptr) r.canvas->apply();
      readAndMeasureWidths(r.node, r.object->parentRect().size());
      placeWidthsMeasureHeights(r.node);
    }
  }
  // Index order puts parents before their children, so by the time a node is reached its parent
  // has placed it. After its own place call the rectangle is final and can be written back.
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    place(static_cast<int>(i), 1);
    const Node& n = nodes_[i];
    const Source& s = sources_[i];
    if (!(s.collected == n.rect)) *s.target = n.rect;
  }
}

void LayoutPass::forget() {
  nodes_.clear();
  sources_.clear();
  roots_.clear();
  pictures_.clear();
  fitters_.clear();
}

void LayoutPass::learn(DisplayObject& o, int parent) {
  // Returning here leaves out the whole subtree, not just this object.
  if (!o.activeSelf() || o.destroying() || !o.hasRect()) return;
  const int index = static_cast<int>(nodes_.size());
  Vector2 parentSize;
  if (parent < 0) {
    Canvas* canvas = o.tryGet<Canvas>();
    roots_.push_back({index, &o, canvas});
    if (canvas != nullptr) canvas->apply();
    parentSize = o.parentRect().size();
  } else {
    parentSize = nodes_[static_cast<std::size_t>(parent)].size;
  }
  // This reference and source are good only until the recursion below, where the vectors may grow
  // and move their elements; after it the node is looked up by index again.
  Node& n = nodes_.emplace_back();
  Source& source = sources_.emplace_back();
  source.target = &o.rect();
  n.parent = parent;
  for (const auto& c : o.components()) {
    if (c->destroying()) continue;
    Component* p = c.get();
    // With several groups, elements or labels on one object the last one found is kept, whereas
    // every picture is listed.
    if (c->hasRole(ComponentRole::LayoutGroup)) n.group = static_cast<LayoutGroup*>(p);
    else if (c->hasRole(ComponentRole::LayoutElement)) source.element = static_cast<const LayoutElement*>(p);
    else if (c->hasRole(ComponentRole::SizeFitter)) {
      fitters_.push_back({index, static_cast<const ContentSizeFitter*>(p)});
      n.fitted = true;
    } else if (c->hasRole(ComponentRole::Label)) n.text = static_cast<Text*>(p);
    else if (c->hasRole(ComponentRole::Picture)) pictures_.push_back({index, static_cast<const Image*>(p)});
  }
  const LayoutSizes widthOverrides = readInputs(index, parentSize);
  for (const auto& child : o.children()) learn(*child, index);
  // Set before measureWidth, because gathering a group's children walks up to end.
  nodes_[static_cast<std::size_t>(index)].end = static_cast<int>(nodes_.size());
  measureWidth(index, widthOverrides);
}

void LayoutPass::readAndMeasureWidths(int node, Vector2 parentSize) {
  if (const auto ahead = static_cast<std::size_t>(node) + kAhead; ahead < nodes_.size()) {
    const Source& s = sources_[ahead];
    prefetch(s.target, s.target + 1);
    if (const LayoutElement* e = s.element) prefetch(&e->ignoreLayout, &e->flexibleHeight + 1);
  }
  const LayoutSizes widthOverrides = readInputs(node, parentSize);
  const Node& n = nodes_[static_cast<std::size_t>(node)];
  // Jumping to a child's end lands on its next sibling. If node 0 has children 1 and 3, and 2 lies
  // under 1, the ends are 4, 3, 3, 4 and j visits 1, then 3.
  for (int j = node + 1; j < n.end; j = nodes_[static_cast<std::size_t>(j)].end) readAndMeasureWidths(j, n.size);
  measureWidth(node, widthOverrides);
}

LayoutSizes LayoutPass::readInputs(int node, Vector2 parentSize) {
  Node& n = nodes_[static_cast<std::size_t>(node)];
  Source& s = sources_[static_cast<std::size_t>(node)];
  n.rect = *s.target;
  s.collected = n.rect;
  const LayoutElement* element = s.element;
  n.ignored = element != nullptr && element->ignoreLayout;
  n.heightOverrides = element != nullptr ? element->overrides(1) : kNoOverrides;
  n.sizes = {};
  n.showsPicture = false;
  // The lists are in node order and both first sweeps read nodes in that order, so one cursor per
  // list is enough. Reading nodes in another order, or skipping one that has entries, would leave
  // the cursor stuck.
  for (; nextPicture_ < pictures_.size() && pictures_[nextPicture_].node == node; ++nextPicture_)
    n.showsPicture = n.showsPicture || pictures_[nextPicture_].component->hasPicture();
  for (; nextFitter_ < fitters_.size() && fitters_[nextFitter_].node == node; ++nextFitter_) {
    n.fit[0] = fitters_[nextFitter_].component->fitOn(0);
    n.fit[1] = fitters_[nextFitter_].component->fitOn(1);
  }
  const Node* parent = n.parent >= 0 ? &nodes_[static_cast<std::size_t>(n.parent)] : nullptr;
  n.parentSize = parentSize;
  // Provisional: place recomputes each axis once the parent's size is settled.
  n.size = rectSize(n.rect, parentSize);
  // Sizes are used only by a parent's group or the node's own fitter. For other nodes measure
  // returns early and the sizes stay zero.
  n.measured = (parent != nullptr && parent->group != nullptr && !n.ignored) || n.fitted;
  return element != nullptr ? element->overrides(0) : kNoOverrides;
}

void LayoutPass::measureWidth(int node, LayoutSizes overrides) {
  // The subtree is complete: whether it shows a picture is known before any group measures it.
  const Node& n = nodes_[static_cast<std::size_t>(node)];
  // Passes the flag up one level; since children finish first, it reaches every ancestor before
  // that ancestor is measured. A child its group ignores still passes its flag on.
  if (n.showsPicture && n.parent >= 0) nodes_[static_cast<std::size_t>(n.parent)].showsPicture = true;
  measure(node, 0, overrides);
}

void LayoutPass::placeWidthsMeasureHeights(int node) {
  place(node, 0);
  const int end = nodes_[static_cast<std::size_t>(node)].end;
  for (int j = node + 1; j < end; j = nodes_[static_cast<std::size_t>(j)].end) placeWidthsMeasureHeights(j);
  // Overwrites the width sizes, which is fine only because this node's fitter and its parent's
  // group have already used them to place widths.
  measure(node, 1, nodes_[static_cast<std::size_t>(node)].heightOverrides);
}

void LayoutPass::gatherChildren(int node, int axis) {
  // One buffer serves all groups. It is filled and used up within a single measure or place step,
  // with no recursion in between, so nested groups do not overwrite each other's children.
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
    // The height depends on the width, which place has already made final when axis 1 is measured.
    s.preferred = axis == 0 ? n.text->preferredWidth(*measurer_) : n.text->preferredHeight(n.size.x, *measurer_);
  }
  if (n.group != nullptr) {
    gatherChildren(node, axis);
    const LayoutSizes g = n.group->measure(axis, children_, n.size);
    // An object with both a label and a group asks for the larger of the two on each size.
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
  // The parent may have been resized since the inputs were read. A root keeps the parent size it
  // was read with.
  if (n.parent >= 0) n.parentSize[a] = nodes_[static_cast<std::size_t>(n.parent)].size[a];
  const FitMode fit = n.fit[axis];
  if (fit != FitMode::Unconstrained) {
    const float wanted = fit == FitMode::MinSize ? n.sizes.min : n.sizes.preferred;
    // Solves sizeAlong for sizeDelta: to be 150 wide in a parent of 400 with anchors 0 and 1 it
    // becomes -250. This replaces the size a parent's group has just set.
    n.rect.sizeDelta[a] = wanted - n.parentSize[a] * (n.rect.anchorMax[a] - n.rect.anchorMin[a]);
  }
  n.size[a] = sizeAlong(n.rect, n.parentSize, a);
  if (n.group != nullptr) {
    gatherChildren(node, axis);
    n.group->place(axis, children_, n.size);
  }
}

}  // namespace engine
