/*
 * Takes the settings document through a row of gates: its bytes, its size, its XML, its root
 * element and the reader's verdict. A gate that fails ends the run, except that a refusal by the
 * reader still lets the unknown elements be reported. The text is parsed twice: the element tree
 * gives findings their line and column, while the reader decides whether the settings count. Until
 * the reader has accepted them, the returned facts keep their defaults, apart from the file's
 * path.
 */
#include "app/check/SettingsCheck.h"

#include "app/check/Contrast.h"
#include "app/check/DocumentView.h"
#include "app/check/UnknownElements.h"
#include "documents/DocumentReader.h"
#include "documents/reading/Descriptions.h"
#include "documents/reading/Lexical.h"

namespace guide::check {

namespace Entities = Assets::Scripts::Entities;

namespace {

// A channel that has no content or does not parse as an unsigned byte counts as 0, so this gives a
// colour in every case and reports nothing itself.
Rgba colourOf(const Document& document, Node colour) {
  auto byte = [&](std::string_view element) -> std::uint8_t {
    const auto content = document.content(value(colour, element));
    if (!content) return 0;
    return Reading::parseUnsignedByte(*content).value_or(0);
  };
  return Rgba{byte("r"), byte("g"), byte("b"), byte("a")};
}

// The ratios in the messages are written out by hand, so a change to kReadableContrast or
// kVisibleContrast needs the matching text changed too.
void checkContrast(const Document& document, const std::string& file, Node settings, Report& report) {
  const Node theme = record(settings, "theme");
  struct Pair {
    std::string_view front;
    std::string_view back;
    double needed;
    std::string_view what;
  };
  // The slider's dots are the theme's black (the picture shown) and background (the others) on
  // the dot strip, which the stages paint in the foreground colour.
  for (const Pair pair : {Pair{"text", "background", kReadableContrast, "readable text needs at least 4.5:1"},
                          Pair{"icon", "foreground", kReadableContrast, "readable text needs at least 4.5:1"},
                          Pair{"black", "foreground", kVisibleContrast, "the slider dots need at least 3:1"},
                          Pair{"background", "foreground", kVisibleContrast, "the slider dots need at least 3:1"}}) {
    const Node front = record(theme, pair.front);
    const double ratio = contrastRatio(colourOf(document, front), colourOf(document, record(theme, pair.back)));
    // A ratio equal to the limit passes.
    if (ratio >= pair.needed) continue;
    // The finding points at the front colour, else at the nearest enclosing element that exists.
    // The caller has made sure of a root, so there is a position in the end.
    const Element* at = front ? front.element : theme ? theme.element : settings.element;
    report.warning(file, at->line, at->column,
                   "\"" + std::string(pair.front) + "\" on \"" + std::string(pair.back) + "\" has a contrast of " +
                       contrastText(ratio) + ":1; " + std::string(pair.what));
  }
}

}  // namespace

SettingsFacts checkSettings(CheckContext& context) {
  SettingsFacts facts;
  Report& report = context.report();
  const engine::ResourceBytes file = context.store().load("data/settings", engine::ResourceKind::Text);
  if (file.file) facts.file = context.displayPath(*file.file);
  if (!file.bytes) {
    // An empty reason means that nothing was found. Otherwise a file was found but not loaded, and
    // the refusal names it.
    if (file.why.empty()) {
      report.error(facts.file, 0, 0, "no settings document \"data/settings\": the guide has no theme and no default language");
    } else {
      context.refuse(*file.file, file.why);
    }
    return facts;
  }
  if (const auto tooLarge = Entities::checkDocumentSize(*file.bytes)) {
    report.error(facts.file, 0, 0, tooLarge->message);
    return facts;
  }
  const Document document(*file.bytes);
  if (const auto& error = document.error()) {
    report.error(facts.file, error->line, error->column, engine::xml::describe(*error));
    return facts;
  }
  // A refusal does not return yet: the walk below needs only the tree, so both kinds of finding
  // come out in one run.
  const auto read = Entities::readSettings(document.text());
  if (!read) report.error(facts.file, read.error().line, read.error().column, read.error().message);
  const auto& description = Reading::Describe<Entities::Settings>::value;
  // Under another root the settings description would not fit the elements.
  if (document.root() == nullptr || document.root()->name != description.element) return facts;
  const Node settings{document.root(), &description};
  reportUnknownElements(UnknownElementWalk{facts.file, {}, nullptr, nullptr, nullptr}, settings, report);
  if (!read) return facts;  // unread settings: no theme is applied and "rs" is the fallback

  if (const Element* language = value(settings, "defaultLanguage")) {
    facts.fallbackLanguage = document.content(language).value_or("");
    facts.line = language->line;
    facts.column = language->column;
  }
  if (const Node background = record(record(settings, "theme"), "background")) {
    facts.background = colourOf(document, background);
  }
  checkContrast(document, facts.file, settings, report);
  return facts;
}

}  // namespace guide::check
