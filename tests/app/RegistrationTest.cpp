/*
 * Checks that a single call clears the class-level state a running guide leaves behind. The test
 * gives fields of navigation, settings, gallery, markers and directions values unlike their
 * defaults, calls `guide::resetProcessState()`, then reads them back. Such fields belong to the
 * process and not to an App, so a value left in one would reach the next guide started there.
 */
#include "app/Registration.h"

#include <gtest/gtest.h>

#include "documents/entities/Settings.h"
#include "navigation/LoadData.h"
#include "navigation/SettingsLoader.h"
#include "navigation/Undo.h"
#include "screens/GalleryScene.h"
#include "services/GoogleDirections.h"
#include "services/MarkerDBHash.h"

namespace {

// Every class-level field a guide changes as it runs, changed, then put back by the one reset.
TEST(ProcessState, OneResetPutsEveryOwnersStateBackAsAFreshProcessHasIt) {
  // Each value differs from the one expected after the reset, such as 12 against 0 for the slider
  // position, so a field the reset passes over fails its own line.
  LoadData::action = "gallery";
  LoadData::data = "pics";
  LoadData::language = "de";
  LoadData::imageIndex = 4;
  LoadData::backFromGallery = true;
  LoadData::lastSliderPosition = 12;
  LoadData::errorMessage = "kept";
  Assets::Scripts::Undo::stack.push_back({"list", "places", 3});
  SettingsLoader::settings = std::make_shared<const Assets::Scripts::Entities::Settings>();
  screens::GalleryScene::dontSwipe = true;
  screens::GalleryScene::originalPosition = {1, 2, 3};
  MarkerDBHash::Set(std::make_shared<MarkerDBHash::Properties>());
  GoogleDirections::startAddress = "here";
  GoogleDirections::endCoordinates = {5, 6};
  GoogleDirections::dontSearchRoute = true;

  guide::resetProcessState();

  // Unset is what counts here, not merely an empty text.
  EXPECT_FALSE(LoadData::action);
  EXPECT_FALSE(LoadData::data);
  EXPECT_FALSE(LoadData::language);
  EXPECT_EQ(LoadData::imageIndex, 0);
  EXPECT_FALSE(LoadData::backFromGallery);
  EXPECT_EQ(LoadData::lastSliderPosition, 0);
  EXPECT_FALSE(LoadData::errorMessage);
  EXPECT_TRUE(Assets::Scripts::Undo::stack.empty());
  EXPECT_FALSE(SettingsLoader::settings);
  EXPECT_FALSE(screens::GalleryScene::dontSwipe);
  EXPECT_EQ(screens::GalleryScene::originalPosition, engine::Vector3(0, 0, 0));
  EXPECT_FALSE(MarkerDBHash::globalProps);
  EXPECT_FALSE(GoogleDirections::startAddress);
  EXPECT_EQ(GoogleDirections::endCoordinates, glm::vec2(0, 0));
  EXPECT_FALSE(GoogleDirections::dontSearchRoute);
}

}  // namespace
