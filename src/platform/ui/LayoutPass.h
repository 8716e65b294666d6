#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutSizes.h"

namespace engine {

class World;
class DisplayObject;
class LayoutElement;
class ContentSizeFitter;
class Text;
class Canvas;
class TextMeasurer;

// One layout of every active interface object of the world: canvases first, then widths
// (children measured before parents, then parents placed before children), then heights the same
// way, so wrapped text is measured at its final width. Each step visits every object once.
class LayoutPass {
 public:
  void run(World& world, const TextMeasurer& measurer);

 private:
  struct Node {
    DisplayObject* object = nullptr;
    RectTransform* rect = nullptr;
    int parent = -1;
    int end = 0;  // one past the last node of this object's subtree
    LayoutGroup* group = nullptr;
    LayoutElement* element = nullptr;
    ContentSizeFitter* fitter = nullptr;
    Text* text = nullptr;
    Vector2 parentSize{0, 0};
    Vector2 size{0, 0};
    LayoutSizes sizes;  // along the axis of the current step
    bool measured = false;  // whether anyone asks for this node's sizes
    bool ignored = false;
    bool showsPicture = false;  // here or anywhere below
  };

  void collect(DisplayObject& object, int parent);
  void measure(int axis, const TextMeasurer& measurer);
  void place(int axis);
  void gatherChildren(int node, int axis, bool placing);
  LayoutSizes contentSizes(int node, int axis, const TextMeasurer& measurer);

  std::vector<Node> nodes_;
  std::vector<LayoutChild> children_;
};

}  // namespace engine
