#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/RectRef.h"
#include "platform/core/Weak.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

// A horizontal row of buttons in a scroll view that snaps to the cell nearest to a centre marker
// and enlarges it, with a click for every step it grows; the other cells shrink. A fast fling
// suspends the snapping until the scroll view reports a slower movement.
class ScrollSanp : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ScrollSanp";
  static constexpr float kFastSpeed = 250;  // units per second; faster suspends snapping
  static constexpr float kPanelMin = -15000;
  static constexpr float kPanelMax = 0;

  // Set in the stage.
  engine::RectRef ScrollPanel;                     // moves; its anchored x is the scroll position
  std::vector<engine::Weak<engine::Button>> _Bttn;  // the cells along the panel; at least two
  engine::RectRef _center;                          // the centre marker
  engine::Weak<engine::ScrollRect> _RectPanel;      // the scroll view around the panel
  std::shared_ptr<const engine::AudioClip> MusicClip;
  engine::Weak<engine::AudioSource> MusicSource;

  std::vector<float> _distance;  // of each cell from the centre marker
  bool isDragging = false;       // kept for stages that set it; nothing reads it
  int bttnDistance = 0;          // spacing of the cells, from the first two
  int minButtonNum = 0;          // the nearest cell
  bool isRunning = false;        // the scroll view moves fast: snapping waits
  bool isEnable = false;         // the scroll view has reported a change
  engine::Vector3 scale{0.1085f, 0.1085f, 0.1085f};

  // How far a cell is from the centre marker: the horizontal distance between their pivots in
  // world space. The row is horizontal, so only x counts, and a cell that grows or shrinks
  // around its pivot keeps its distance.
  static float distanceToCentre(const engine::DisplayObject& cell, const engine::DisplayObject& centre);

  void setUp() override;
  void tick() override;
  // Bound in the stage to the scroll view's value-changed event.
  void Onvaluechange();

 private:
  void LerpToTargetPosition(int pos);
  void ScaleUpAndScaleDown(int index);
  void playClick() const;
};
