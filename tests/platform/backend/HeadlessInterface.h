#pragma once
// An interface drawn through the world's frame on a headless backend of 120x80, under one root
// that fills the screen.
#include <gtest/gtest.h>

#include <memory>

#include "TestPictures.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/ui/UiSystem.h"

namespace engine::backend {

class HeadlessInterface : public ::testing::Test {
 protected:
  // Skips the test where no offscreen GL context can be made: check IsSkipped() after it.
  void open(RendererOptions options = HeadlessBackend::defaultOptions()) {
    Log::instance().setEcho(false);
    store_.addRoot(folder_.path());
    try {
      graphics_ = HeadlessBackend::create(store_, {120, 80}, std::move(options));
    } catch (const BackendError& e) {
      GTEST_SKIP() << "no offscreen GL context: " << e.what();
    }
    ui_.setTextMeasurer(&graphics_->textMeasurer());
    graphics_->drawSystem().addSource(ui_);
    world_.setScreenSize({120, 80});
    world_.addSystem(&graphics_->drawSystem());
    screen_ = &world_.createRoot("Screen");
    screen_->addRect({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  }

  fixtures::TempFolder folder_;
  ResourceStore store_;
  std::unique_ptr<HeadlessBackend> graphics_;
  UiSystem ui_;
  World world_;
  DisplayObject* screen_ = nullptr;
};

}  // namespace engine::backend
