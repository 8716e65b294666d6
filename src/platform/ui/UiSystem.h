#pragma once
#include "platform/core/World.h"
#include "platform/draw/DrawListSource.h"
#include "platform/text/TextMeasurer.h"
#include "platform/ui/InterfaceDrawList.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/PointerDispatcher.h"

namespace engine {

// The interface's part of the frame: layout before drawing, which the next frame's pointer
// dispatch tests against, and again right after the set-ups in a frame that ran any (so a screen
// built in set-up is placed before the pointer is tested against it). The app adds one to its
// world, and to the backend's draw system as the source of the interface's draw commands, which
// break labels with the same measurer as layout.
class UiSystem : public FrameSystem, public DrawListSource {
 public:
  UiSystem() = default;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The measurer must outlive the system; nullptr goes back to the simple one.
  void setTextMeasurer(const TextMeasurer* measurer) { measurer_ = measurer; }
  const TextMeasurer& textMeasurer() const { return measurer_ != nullptr ? *measurer_ : simple_; }
  // What the backend has of the pictures, for their loading look; must outlive the system or be
  // unset (nullptr: pictures are drawn as if they were there).
  void setPictureAvailability(const PictureAvailability* pictures) { pictures_ = pictures; }
  PointerDispatcher& pointer() { return pointer_; }

  void layout(World& world) { layout_.run(world, textMeasurer()); }

  void afterSetUps(World& world) override {
    if (world.setUpsThisFrame() > 0 || !laidOut_) layout(world);
  }
  void dispatchInput(World& world) override { pointer_.update(world); }
  void beforeDraw(World& world) override {
    layout(world);
    laidOut_ = true;
  }
  void collect(const World& world, DrawList& list) override {
    describeInterface(world, textMeasurer(), list, pictures_);
  }

 private:
  SimpleTextMeasurer simple_;
  const TextMeasurer* measurer_ = nullptr;
  const PictureAvailability* pictures_ = nullptr;
  LayoutPass layout_;
  PointerDispatcher pointer_;
  bool laidOut_ = false;
};

}  // namespace engine
