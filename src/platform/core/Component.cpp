/*
 * Runs the routines a component owns. startRoutine takes the first step at once, stepRoutine
 * records the earliest frame and time for the next one, and pruneRoutines drops the finished and
 * cancelled ones. Stopping marks routines before pruning, so a routine may stop itself.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Containment.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/World.h"

namespace engine {

Component::~Component() { HandleTable::instance().remove(handle_); }

World& Component::world() const { return object_->world(); }

std::string Component::describe() const { return describe({}); }

std::string Component::describe(std::string_view member) const {
  std::string out = typeName_;
  if (!member.empty()) out.append(".").append(member);
  return out + " on '" + (object_ != nullptr ? object_->name() : std::string("?")) + "'";
}

void Component::startRoutine(Routine routine) {
  if (routine.done()) return;
  // Held by pointer, so r stays valid if the step starts another routine and the vector grows.
  routines_.push_back(std::make_unique<RunningRoutine>(RunningRoutine{std::move(routine)}));
  RunningRoutine& r = *routines_.back();
  stepRoutine(r);
  world().routineStarted(*this);
  pruneRoutines();
}

void Component::stepRoutine(RunningRoutine& r) {
  ++steppingDepth_;
  if (!contain(this, "routine", [&] { r.routine.step(); })) r.cancelled = true;
  --steppingDepth_;
  if (r.cancelled || r.routine.done()) return;
  World& w = world();
  const auto& p = r.routine.promise();
  r.notBeforeFrame = w.frameCount() + 1;
  r.wakeTime = 0;
  if (p.wait == WaitKind::Seconds) r.wakeTime = w.time() + p.seconds;
  // An end-of-frame wait begun in frame 7 may resume in frame 7, but one begun during the
  // end-of-frame phase waits for frame 8.
  if (p.wait == WaitKind::EndOfFrame && !w.inEndOfFrame_) r.notBeforeFrame = w.frameCount();
}

void Component::pruneRoutines() {
  // Erasing during a step could destroy the routine that is still running.
  if (steppingDepth_ > 0) return;
  std::erase_if(routines_, [](const auto& r) { return r->cancelled || r->routine.done(); });
}

void Component::stopAllRoutines() {
  for (auto& r : routines_) r->cancelled = true;
  pruneRoutines();
}

std::size_t Component::routineCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->cancelled && !r->routine.done(); }));
}

void Component::destroy() { world().destroy(*this); }

}  // namespace engine
