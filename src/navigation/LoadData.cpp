/*
 * Holds the navigation state shared by the whole process, puts it back to its starting values, and
 * turns a back key press into a "back" action while the current action is not "main".
 */
#include "navigation/LoadData.h"

#include "platform/core/World.h"

std::optional<std::string> LoadData::action;
std::optional<std::string> LoadData::data;
std::optional<std::string> LoadData::language;
int LoadData::imageIndex = 0;
bool LoadData::backFromGallery = false;
engine::ObjectRef LoadData::lastCaller;
float LoadData::lastSliderPosition = 0;
engine::ObjectRef LoadData::audioControl;
std::optional<std::string> LoadData::errorMessage;
std::recursive_mutex LoadData::syncObj;

void LoadData::ResetState() {
  action.reset();
  data.reset();
  language.reset();
  imageIndex = 0;
  backFromGallery = false;
  lastCaller.reset();
  lastSliderPosition = 0;
  audioControl.reset();
  errorMessage.reset();
}

void LoadData::EnablePhysicalBack() {
  if (engine::World::current().input().backKeyDown()) ChangeScene("back", "", {});
}

void LoadData::tick() {
  // An unset action also differs from "main", so the check runs then too.
  if (action != "main") EnablePhysicalBack();
}
