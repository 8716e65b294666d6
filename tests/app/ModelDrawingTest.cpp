// The model screen of the sample guide drawn headless as a visitor sees it: the lit clock tower in
// the 3D view, under the interface's bars, in one frame, the same bytes every time.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "../platform/io/TempDir.h"
#include "app/App.h"
#include "app/Drawing.h"
#include "app/Driver.h"
#include "navigation/LoadData.h"
#include "navigation/Undo.h"
#include "platform/io/Log.h"

namespace {

using Rgb = std::array<int, 3>;

// A screenshot of the sample guide's model page, opened as a tap on its tile would.
std::string modelPage(const TempDir& dir, const std::string& name) {
  engine::Log::instance().setEcho(false);
  LoadData::ResetState();
  Assets::Scripts::Undo::stack.clear();
  LoadData::action = "model";
  LoadData::data = "clock-tower-3d";
  guide::AppOptions options;
  options.content = std::string(GUIDE_SOURCE_DIR) + "/content";
  options.preferences = dir.path / "preferences";
  options.firstStage = "model";
  guide::App app(options);
  app.preferences().set("language", "en");
  std::string why;
  auto drawing = guide::Drawing::attach(app, "headless", why);
  if (!drawing) return {};
  std::ostringstream out;
  guide::Driver driver(app, out, [&](const std::string& file, std::string& error) {
    return drawing->screenshot(file, error);
  });
  const std::string file = (dir.path / name).string();
  std::istringstream script("frames 3\nscreenshot " + file + "\n");
  EXPECT_EQ(driver.run(script), 0) << out.str();
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

Rgb pixel(const std::string& png, int x, int yFromTop) {
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + yFromTop * s->pitch + x * 3;
  const Rgb rgb{p[0], p[1], p[2]};
  SDL_FreeSurface(s);
  return rgb;
}

TEST(ModelDrawing, TheLitTowerShowsBetweenTheBarsAndTheFrameRepeats) {
  TempDir dir;
  const std::string first = modelPage(dir, "first.png");
  if (first.empty()) GTEST_SKIP() << "no GL context";
  const Rgb background{250, 246, 238};  // the model stage's camera
  const Rgb header = pixel(first, 540, 8), footer = pixel(first, 540, 1915);
  EXPECT_EQ(header, footer) << "both bars in the theme's colour, over the 3D view";
  EXPECT_NE(header, background);
  EXPECT_EQ(pixel(first, 20, 960), background) << "the camera's background beside the tower";
  // The tower's sunlit stone in the middle of the screen: bright and warm, neither the background
  // nor black.
  const Rgb stone = pixel(first, 430, 1150);
  EXPECT_NE(stone, background);
  EXPECT_GT(stone[0], 150);
  EXPECT_GT(stone[0], stone[2]);
  // The roof, lit red.
  const Rgb roof = pixel(first, 540, 460);
  EXPECT_GT(roof[0], roof[1] + 40);
  EXPECT_EQ(modelPage(dir, "second.png"), first) << "headless frames are the same bytes every run";
}

}  // namespace
