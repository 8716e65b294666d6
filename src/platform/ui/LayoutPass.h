#pragma once
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutSizes.h"
#include "platform/ui/UiValues.h"

namespace engine {

class World;
class DisplayObject;
class Component;
class LayoutElement;
class ContentSizeFitter;
class Text;
class Canvas;
class TextMeasurer;

// One layout of every active interface object of the world: canvases first, then widths
// (children measured before parents, then parents placed before children), then heights the same
// way, so wrapped text is measured at its final width.
//
// A long list does not fit in the processor's caches, so whatever a sweep reads again of an
// object or a component comes from main memory once more. The pass therefore reads each object
// once, into contiguous nodes of its own, and works on those: the collection measures widths on
// its way back up, one walk places widths and measures heights on its way back up, and the last
// sweep places heights and writes back the rectangles that changed. Only labels and groups are
// read again.
class LayoutPass {
 public:
  void run(World& world, const TextMeasurer& measurer);

 private:
  enum class Role : unsigned char { None, Group, Element, Fitter, Text, Image };

  // Two cache lines: what a group reads of each child whenever it measures or places comes first.
  struct alignas(64) Node {
    int end = 0;  // one past the last node of this object's subtree
    int parent = -1;
    LayoutSizes sizes;      // along the axis of the current step
    bool ignored = false;
    bool measured = false;      // whether anyone asks for this node's sizes
    bool showsPicture = false;  // here or anywhere below
    RectTransform rect;         // the working copy
    // What the node itself needs once a sweep; widths are measured while collecting.
    Vector2 size{0, 0};
    Vector2 parentSize{0, 0};
    LayoutGroup* group = nullptr;
    Text* text = nullptr;
    RectTransform* target = nullptr;  // the object's rectangle
    LayoutSizes heightOverrides = kNoOverrides;
    FitMode fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
  };
  static_assert(sizeof(Node) <= 128);

  void collect(DisplayObject& object, int parent);
  void placeWidthsMeasureHeights(int node);
  void measure(int node, int axis, LayoutSizes overrides);
  void place(int node, int axis);
  void gatherChildren(int node, int axis);
  LayoutSizes contentSizes(int node, int axis);
  Role roleOf(const Component& component);

  const TextMeasurer* measurer_ = nullptr;
  std::vector<Node> nodes_;
  // Each node's rectangle as collected, beside the nodes: only the last sweep reads it, to write
  // back the rectangles that changed.
  std::vector<RectTransform> collected_;
  std::vector<LayoutChild> children_;
  // What each component type is to the layout, found once per type instead of by casts per
  // component and pass.
  std::vector<std::pair<const std::type_info*, Role>> roles_;
};

}  // namespace engine
