#pragma once
#include <mutex>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Weak.h"

// The screen loader, and the navigation state that outlives stage loads.
class LoadData : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LoadData";

  // Navigation state: one set for the whole process, never persisted.
  static std::optional<std::string> action;
  static std::optional<std::string> data;
  static std::optional<std::string> language;
  static int imageIndex;
  static bool backFromGallery;
  static engine::ObjectRef lastCaller;
  static float lastSliderPosition;
  static engine::ObjectRef audioControl;
  static std::optional<std::string> errorMessage;
  static std::recursive_mutex syncObj;

  // Where the screen's objects are built; set by the stage.
  engine::ObjectRef parent;

  // Performs an action with its data; caller is the tapped object, or none from code.
  static void ChangeScene(const std::optional<std::string>& _action, const std::optional<std::string>& _data,
                          engine::ObjectRef caller = {});
  // The back key went down this frame: go back one screen.
  static void EnablePhysicalBack();
  // The ten actions that never enter the history, as the new or as the current action.
  static bool IsExcludedFromHistory(const std::optional<std::string>& action);

  void setUp() override;
  void tick() override;

  // The language a screen falls back to when its document is missing in the current one: the
  // settings' default language, else "rs".
  static std::string FallbackLanguage();

  // Puts the navigation state back as a fresh process has it.
  static void ResetState();

 private:
  // ChangeScene's steps; false when the stage it asked for does not read, and ChangeScene then
  // puts the navigation state back as it was before the call.
  static bool Dispatch(const std::optional<std::string>& _action, const std::optional<std::string>& _data,
                       engine::ObjectRef caller);
};
