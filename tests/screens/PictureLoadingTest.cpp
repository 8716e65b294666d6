#include <gtest/gtest.h>

#include "ScreensApp.h"
#include "navigation/SettingsLoader.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoadingLook.h"

using screenstest::ScreensApp;

// Pictures that take a while show the loading look of the page they are on, in the theme's colour
// (how it looks and fades: tests/platform/ui/LoadingLookTest); icons do not.
TEST(PictureLoading, ThePagesPicturesShowTheLoadingLookInTheThemesForeground) {
  const struct {
    const char* action;
    const char* data;
    const char* picture;
  } cases[] = {
      {"main", "main", "Tile#0/1"},
      {"list", "list-tilde", "listItem#0/1"},
      {"info", "info-five", "\"Slider Element\"#0"},
      {"gallery", "gallery-five", "TheImage"},
  };
  for (const auto& c : cases) {
    ScreensApp app(c.action, c.data);
    const auto& look = app.at("body").get<engine::LoadingLook>();
    EXPECT_EQ(look.color, SettingsLoader::ToColor(SettingsLoader::ActiveTheme().foreground)) << c.action;
    engine::DisplayObject& picture = app.at(c.picture);
    EXPECT_TRUE(picture.get<engine::Image>().showLoading) << c.picture;
    bool underTheLook = false;
    for (const engine::DisplayObject* o = &picture; o != nullptr; o = o->parent()) underTheLook |= o->name() == "body";
    EXPECT_TRUE(underTheLook) << c.picture;
    EXPECT_FALSE(app.at("footer/0/0").get<engine::Image>().showLoading) << "an icon just shows";
  }
}
