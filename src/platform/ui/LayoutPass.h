#pragma once
#include <cstdint>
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
class Image;
class Text;
class Canvas;
class TextMeasurer;

// One layout of every active interface object of the world: canvases first, then widths
// (children measured before parents, then parents placed before children), then heights the same
// way, so wrapped text is measured at its final width.
//
// A long list does not fit in the processor's caches, so whatever a pass reads of an object or a
// component comes from main memory. The pass therefore keeps what it learnt of the tree (which
// objects take part, in which order, and which of their components matter) in contiguous nodes
// of its own between passes, and walks the tree again only when the world says its shape
// changed. Each pass then reads from the objects only what can change without that: rectangles,
// the elements', fitters' and groups' settings, whether a picture is set, the labels' sizes. The
// nodes are worked on in three sweeps: the first reads the inputs on its way down (asking for the
// objects' memory a few nodes ahead) and measures widths on its way back up; the second places
// widths and measures heights; the last places heights and writes back the rectangles that
// changed.
//
// The nodes hold plain pointers to objects and components across frames. They are followed only
// while the world's structure stamp is the one they were learnt at: anything that frees or moves
// an object or a component changes the stamp first.
class LayoutPass {
 public:
  void run(World& world, const TextMeasurer& measurer);

 private:
  // Two cache lines: what a group reads of each child whenever it measures or places comes first.
  struct alignas(64) Node {
    int end = 0;  // one past the last node of this object's subtree
    int parent = -1;
    LayoutSizes sizes;      // along the axis of the current step
    bool ignored = false;
    bool measured = false;      // whether anyone asks for this node's sizes
    bool showsPicture = false;  // here or anywhere below
    bool fitted = false;        // the object has a size fitter
    RectTransform rect;         // the working copy
    Vector2 size{0, 0};
    Vector2 parentSize{0, 0};
    LayoutGroup* group = nullptr;
    Text* text = nullptr;
    LayoutSizes heightOverrides = kNoOverrides;
    FitMode fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
  };
  static_assert(sizeof(Node) <= 128);

  // Where a node's inputs come from, and its rectangle as read this pass: only the sweep that
  // reads the inputs and the last one, which writes back what changed, need it.
  struct Source {
    RectTransform* target = nullptr;  // the object's rectangle
    const LayoutElement* element = nullptr;
    RectTransform collected;
  };
  struct Root {
    int node = 0;
    DisplayObject* object = nullptr;
    Canvas* canvas = nullptr;
  };
  template <class C>
  struct Attached {
    int node = 0;
    const C* component = nullptr;
  };

  void forget();
  // The first sweep. Learning reads the objects' inputs as it goes; a pass over nodes it keeps
  // reads them through its lists.
  void learn(DisplayObject& object, int parent);
  void readAndMeasureWidths(int node, Vector2 parentSize);
  // What both do for one node on the way down (returns the element's width overrides) and on the
  // way back up.
  LayoutSizes readInputs(int node, Vector2 parentSize);
  void measureWidth(int node, LayoutSizes overrides);
  void placeWidthsMeasureHeights(int node);
  void measure(int node, int axis, LayoutSizes overrides);
  void place(int node, int axis);
  void gatherChildren(int node, int axis);
  LayoutSizes contentSizes(int node, int axis);

  const TextMeasurer* measurer_ = nullptr;
  std::uint64_t stamp_ = 0;  // the world's structure stamp the nodes were learnt at
  std::vector<Node> nodes_;
  std::vector<Source> sources_;  // beside the nodes, one for each
  std::vector<Root> roots_;
  std::vector<Attached<Image>> pictures_;  // in node order
  std::size_t nextPicture_ = 0;
  std::vector<Attached<ContentSizeFitter>> fitters_;  // in node order
  std::size_t nextFitter_ = 0;
  std::vector<LayoutChild> children_;
};

}  // namespace engine
