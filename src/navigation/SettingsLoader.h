#pragma once
#include <memory>

#include "documents/entities/Settings.h"
#include "platform/core/Component.h"

// Reads the settings document when created and settles the language; paints the stage's tagged
// objects with the theme before its first frame tick, with the default theme when the settings
// have none or could not be read.
class SettingsLoader : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SettingsLoader";

  // The settings most recently read; none before the first read. Replaced on every read.
  static std::shared_ptr<const Assets::Scripts::Entities::Settings> settings;

  void created() override;
  void setUp() override;

  // The theme colour of a tag, converted for drawing; none for a tag outside the six.
  static std::optional<engine::Color> ThemeColor(const Assets::Scripts::Entities::Theme& theme, std::string_view tag);
  static engine::Color ToColor(const Assets::Scripts::Entities::Color& c);
  // The colours used when the settings give none: every tag readable on the one it stands on.
  static const Assets::Scripts::Entities::Theme& DefaultTheme();
  // The settings' theme, or the default one.
  static const Assets::Scripts::Entities::Theme& ActiveTheme();
  // Paints the tagged objects under root with the theme, as set-up does the stage's; for what is
  // made after the stage started (the narration bar); the default theme without one.
  static void PaintWithTheme(engine::DisplayObject& root);
  // No settings read, as a fresh process has it.
  static void ResetState();

 private:
  bool Deserialization();
};
