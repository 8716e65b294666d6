/*
 * Checks what attaching a drawing does to a running app and what remains once it is destroyed.
 * While it lives, the app measures text with the backend's font and its frames can be read back as
 * pixels; afterwards the earlier measurer is in place again and another frame still runs. An
 * unknown backend name has to give null and a reason.
 */
#include "app/Drawing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backend/Backend.h"
#include "platform/io/Log.h"

namespace {

guide::AppOptions sampleGuide() {
  guide::AppOptions options;
  options.content = std::string(GUIDE_SOURCE_DIR) + "/content";
  // The same path results from every call in one process, which the clean-up at the end of the
  // test relies on.
  options.preferences = std::filesystem::temp_directory_path() / ("guide-drawing-test-" + std::to_string(::getpid()));
  options.screenSize = {108, 192};
  return options;
}

TEST(Drawing, AttachesABackendByNameAndLeavesTheAppAsItWasWhenItGoes) {
  engine::Log::instance().setEcho(false);
  guide::App app(sampleGuide());
  std::string why;
  EXPECT_EQ(guide::Drawing::attach(app, "nothing", why), nullptr);
  EXPECT_NE(why.find("nothing"), std::string::npos) << why;
  // Kept to compare by address after the drawing is gone.
  const engine::TextMeasurer* simple = &app.ui().textMeasurer();
  {
    // Declared in an inner block so that it is destroyed while the app still lives.
    auto drawing = guide::Drawing::attach(app, "headless", why);
    if (!drawing) GTEST_SKIP() << why;
    EXPECT_EQ(&app.ui().textMeasurer(), &drawing->backend().textMeasurer()) << "labels laid out in the drawn font";
    EXPECT_EQ(&app.world().system(), &app.system()) << "headless keeps the recording services";
    app.start();
    app.frame();
    app.frame();
    EXPECT_FALSE(drawing->backend().drawSystem().lastList().empty()) << "the interface was described";
    engine::backend::PixelSize drawn;
    // Fills drawn with the size of the frame it reads.
    drawing->backend().renderer().readFrame(drawn);
    EXPECT_EQ(drawn, (engine::backend::PixelSize{108, 192})) << "drawn at the app's screen size";
  }
  EXPECT_EQ(&app.ui().textMeasurer(), simple);
  app.frame();  // no draw system left behind
  std::filesystem::remove(*sampleGuide().preferences);
}

}  // namespace
