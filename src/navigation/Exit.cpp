#include "navigation/Exit.h"

#include "platform/core/DisplayObject.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/io/SystemServices.h"

void Exit::setUp() { toast = world().find("Toast"); }

void Exit::tick() {
  if (world().input().backKeyDown()) OnClick();
}

void Exit::OnClick() {
  if (exitReady) {
    engine::log("Exiting...");
    world().system().quit();  // the platform ends the app after this frame; the press goes on
  }
  toast->setActive(true);
  exitReady = true;
  startRoutine(HideToastLater());
}

engine::Routine Exit::HideToastLater() {
  co_await engine::waitSeconds(durationOfToast);
  // Every press's own routine hides the hint, whether or not a later press started another.
  toast->setActive(false);
  exitReady = false;
}
