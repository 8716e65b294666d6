/*
 * Drives a snapping row of cells from three entry points. setUp sizes the distance list and
 * derives the cell spacing, and has to run before tick, which uses both. Each tick measures the
 * cells against the centre marker, rescales them around the nearest one and then, unless isRunning
 * is set, moves the panel part of the way to that cell's position. Onvaluechange sets isRunning
 * from the scroll view's speed, and the next tick reads it.
 */
#include "services/ScrollSanp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/DisplayObject.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"

namespace {

// A whole number within int's range, truncated towards zero (none of the float to int
// conversions may overflow, whatever the stage says).
int truncatedToInt(double value) {
  // std::clamp would hand a NaN through, and casting NaN to int is undefined.
  if (std::isnan(value)) return 0;
  // Both limits are exact as doubles, so clamping before the cast keeps it in range: 3e9 becomes
  // 2147483647.
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::trunc(value), lo, hi));
}

}  // namespace

float ScrollSanp::distanceToCentre(const engine::DisplayObject& cell, const engine::DisplayObject& centre) {
  return std::fabs(cell.position().x - centre.position().x);
}

void ScrollSanp::setUp() {
  isEnable = false;
  _distance.assign(_Bttn.size(), 0.0f);
  // The click is a nicety: a row without a player still snaps.
  if (engine::AudioSource* source = MusicSource.get()) source->clip = MusicClip;
  // Has to precede the reads of cells 0 and 1 below.
  if (_Bttn.size() < 2) throw engine::Failure("ScrollSanp needs at least two cells, not " + std::to_string(_Bttn.size()));
  const float first = _Bttn[0].require().object().rect().anchoredPosition.x;
  const float second = _Bttn[1].require().object().rect().anchoredPosition.x;
  // The order of the two cells does not matter, and a fraction is dropped: anchored x of 100 and
  // 400.5 give 300.
  bttnDistance = truncatedToInt(std::fabs(static_cast<double>(second) - first));
}

void ScrollSanp::tick() {
  const engine::DisplayObject& centre = _center.require();
  // A cell that is gone is never the nearest and is not scaled.
  const std::size_t cells = std::min(_Bttn.size(), _distance.size());
  // If no cell is left, this stays infinite, the second loop skips every entry and minButtonNum
  // keeps its last value.
  float nearest = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < cells; ++i) {
    const engine::Button* cell = _Bttn[i].get();
    _distance[i] = cell != nullptr ? distanceToCentre(cell->object(), centre) : std::numeric_limits<float>::infinity();
    nearest = std::min(nearest, _distance[i]);
  }
  // A second pass is needed because the minimum is known only after the first. Exact comparison
  // works, as nearest is a copy of one of these values. Cells that tie are each scaled up in turn,
  // and the last one stays in minButtonNum.
  for (std::size_t i = 0; i < cells; ++i) {
    if (_Bttn[i].get() == nullptr || _distance[i] != nearest) continue;
    minButtonNum = static_cast<int>(i);
    engine::log(std::to_string(i));
    ScaleUpAndScaleDown(minButtonNum);
  }
  // Cells further along need the panel further left: with a spacing of 300, cell 2 gives a target
  // of -600.
  if (!isRunning) LerpToTargetPosition(truncatedToInt(-(static_cast<double>(minButtonNum) * bttnDistance)));
  engine::Vector2& at = ScrollPanel.rect().anchoredPosition;
  // Applies during a fast fling too, when no snapping runs.
  at.x = std::clamp(at.x, kPanelMin, kPanelMax);
}

void ScrollSanp::LerpToTargetPosition(int pos) {
  engine::Vector2& at = ScrollPanel.rect().anchoredPosition;
  // At 60 frames a second t is 1/6, so a panel at 0 with target -600 goes to -100, then to about
  // -183. The cap makes a frame longer than 0.1 s land on the target instead of passing it.
  const float t = std::min(1.0f, 10.0f * world().deltaTime());
  at.x += (static_cast<float>(pos) - at.x) * t;
}

void ScrollSanp::ScaleUpAndScaleDown(int index) {
  const float k = std::min(1.0f, 0.5f * world().deltaTime());
  for (std::size_t i = 0; i < _Bttn.size(); ++i) {
    engine::Button* button = _Bttn[i].get();
    if (button == nullptr) continue;
    engine::DisplayObject& cell = button->object();
    const engine::Vector3 s = cell.localScale();
    // At 60 frames a second k is about 0.0083, so a cell at scale 1 gets a step of about 0.116.
    // The nearest cell grows from 1 to 1.116 and stops, being above 1. Another cell shrinks from 1
    // to 0.884 and then 0.769, where it is below 0.85 and stays.
    const engine::Vector3 step = scale + (s - scale) * k;
    if (static_cast<int>(i) == index) {
      if (s.x <= 1) {
        cell.setLocalScale(s + step);
        playClick();
      }
    } else if (s.x >= 0.85f) {
      cell.setLocalScale(s - step);
    }
  }
}

void ScrollSanp::playClick() const {
  engine::AudioSource* source = MusicSource.get();
  if (source == nullptr) return;
  // Rewinding first makes each growth step start the click from its beginning.
  source->setTime(0);
  source->Play();
}

void ScrollSanp::Onvaluechange() {
  isEnable = true;
  // The sign is dropped so that both directions count, and a speed of exactly 250 is still slow.
  isRunning = std::fabs(_RectPanel->velocity().x) > kFastSpeed;
}
