/*
 * Reads the settings document, settles the language and paints tagged objects in the theme's
 * colours. The read happens in created() and fills the shared settings, which setUp() and
 * PaintWithTheme() then paint from through ActiveTheme(). A failed read is logged and leaves
 * earlier settings in place, so the default theme serves only when there are no settings at all or
 * they carry no theme.
 */
#include "navigation/SettingsLoader.h"

#include <array>

#include "documents/DocumentReader.h"
#include "navigation/Drawables.h"
#include "navigation/LoadData.h"
#include "platform/core/StartupTimes.h"
#include "platform/core/World.h"
#include "platform/io/DataFileError.h"
#include "platform/io/Log.h"
#include "platform/io/Preferences.h"
#include "platform/io/ResourceStore.h"

using Assets::Scripts::Entities::Settings;
using Assets::Scripts::Entities::Theme;

std::shared_ptr<const Settings> SettingsLoader::settings;

void SettingsLoader::ResetState() { settings.reset(); }

namespace {
// setUp dereferences ThemeColor's result for each of these, so a tag added here needs a branch
// there too.
constexpr std::array<std::string_view, 6> kThemeTags{"foreground", "background", "text", "icon", "black", "transparent"};
}

// Brings each channel from the 0 to 255 scale to 0 to 1: 33, 116, 128, 255 becomes about 0.13,
// 0.45, 0.50, 1.
engine::Color SettingsLoader::ToColor(const Assets::Scripts::Entities::Color& c) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

std::optional<engine::Color> SettingsLoader::ThemeColor(const Theme& theme, std::string_view tag) {
  if (tag == "foreground") return ToColor(theme.foreground);
  if (tag == "background") return ToColor(theme.background);
  if (tag == "text") return ToColor(theme.text);
  if (tag == "icon") return ToColor(theme.icon);
  if (tag == "black") return ToColor(theme.black);
  if (tag == "transparent") return ToColor(theme.transparent);
  return std::nullopt;
}

const Theme& SettingsLoader::DefaultTheme() {
  // The sample guide's colours: white icons on dark teal bars, dark text on a light page.
  static const Theme theme{{33, 116, 128, 255}, {250, 246, 238, 255}, {36, 38, 46, 255},
                           {255, 255, 255, 255}, {10, 24, 29, 255}, {0, 0, 0, 0}};
  return theme;
}

// The reference may point into the current settings, so do not keep it across a new read or
// ResetState, either of which can free them.
const Theme& SettingsLoader::ActiveTheme() {
  return settings && settings->theme ? *settings->theme : DefaultTheme();
}

bool SettingsLoader::Deserialization() {
  const engine::StartupTimes::Span span(engine::StartupPhase::Documents);
  const engine::ResourceBytes read = world().store().load("data/settings", engine::ResourceKind::Text);
  if (!read.bytes) {
    engine::log(read.why.empty() ? std::string("No settings document data/settings") : read.problem());
    return false;
  }
  auto document = Assets::Scripts::Entities::readSettings(*read.bytes);
  if (!document) {
    const auto& e = document.error();
    engine::log(engine::placeInFile("data/settings", e.line, e.column, e.message));
    return false;
  }
  // Replaced only after the whole document has been read, so a bad one never leaves half-filled
  // settings. Whoever still holds the earlier pointer keeps the earlier settings alive.
  settings = std::shared_ptr<const Settings>(document.take());
  return true;
}

void SettingsLoader::created() {
  if (!Deserialization()) return;  // the earlier settings stay, and so does the language
  // A stored language wins over the document's default. With neither, the language ends up unset.
  if (auto stored = world().preferences().get("language")) LoadData::language = *stored;
  else LoadData::language = settings->defaultLanguage;
}

namespace {

// Throws when a tagged object has nothing to colour, so a wrongly tagged object stops the set-up
// instead of keeping its old look.
void paint(engine::DisplayObject& o, std::string_view tag, engine::Color color) {
  if (!navigation::paintDrawable(o, color))
    throw engine::Failure("'" + o.name() + "' is tagged " + std::string(tag) +
                          " but has no image, text or loading look");
}

// Paints parents before children. An inactive object ends the walk for everything below it, while
// one with no tag or an unknown tag is merely left unpainted and its children are still visited.
void paintTree(engine::DisplayObject& o, const Theme& theme) {
  if (!o.activeSelf()) return;  // as the stage's own painting, which finds active objects only
  if (o.tag())
    if (auto color = SettingsLoader::ThemeColor(theme, *o.tag())) paint(o, *o.tag(), *color);
  for (const auto& child : o.children()) paintTree(*child, theme);
}

}  // namespace

void SettingsLoader::setUp() {
  // Without a theme the stage's own colours would stay, white icons on white bars among them:
  // the default theme keeps every control visible.
  if (!settings || !settings->theme) {
    engine::log(settings ? "The settings have no theme: the default theme is used"
                         : "No readable settings: the default theme is used");
  }
  const Theme& theme = ActiveTheme();
  for (std::string_view tag : kThemeTags) {
    const engine::Color color = *ThemeColor(theme, tag);
    for (engine::DisplayObject* o : world().findAllWithTag(tag)) paint(*o, tag, color);
  }
}

void SettingsLoader::PaintWithTheme(engine::DisplayObject& root) { paintTree(root, ActiveTheme()); }
