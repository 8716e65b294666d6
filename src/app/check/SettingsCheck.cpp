#include "app/check/SettingsCheck.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "app/check/Contrast.h"
#include "app/check/DocumentView.h"
#include "app/check/UnknownElements.h"
#include "documents/DocumentReader.h"
#include "documents/reading/Descriptions.h"
#include "documents/reading/Lexical.h"

namespace guide::check {

namespace Entities = Assets::Scripts::Entities;

namespace {

Rgba colourOf(const ParsedDocument& document, Node colour) {
  auto byte = [&](std::string_view element) -> std::uint8_t {
    const auto content = document.content(value(colour, element));
    if (!content) return 0;
    return Reading::parseUnsignedByte(*content).value_or(0);
  };
  return Rgba{byte("r"), byte("g"), byte("b"), byte("a")};
}

std::string ratioText(double ratio) {
  // Rounded down, so that a ratio just short of the limit never reads as the limit itself.
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.2f", std::floor(ratio * 100.0) / 100.0);
  return text.data();
}

void checkContrast(const ParsedDocument& document, const std::string& file, Node settings, Report& report) {
  const Node theme = record(settings, "theme");
  struct Pair {
    std::string_view front;
    std::string_view back;
  };
  for (const Pair pair : {Pair{"text", "background"}, Pair{"icon", "foreground"}}) {
    const Node front = record(theme, pair.front);
    const double ratio = contrastRatio(colourOf(document, front), colourOf(document, record(theme, pair.back)));
    if (ratio >= kReadableContrast) continue;
    const Element* at = front ? front.element : theme ? theme.element : settings.element;
    report.warning(file, at->line, at->column,
                   "\"" + std::string(pair.front) + "\" on \"" + std::string(pair.back) + "\" has a contrast of " +
                       ratioText(ratio) + ":1; readable text needs at least 4.5:1");
  }
}

}  // namespace

SettingsFacts checkSettings(CheckContext& context) {
  SettingsFacts facts;
  Report& report = context.report();
  const engine::ResourceBytes file = context.store().load("data/settings", engine::ResourceKind::Text);
  if (file.file) facts.file = context.displayPath(*file.file);
  if (!file.bytes) {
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
  const ParsedDocument document(*file.bytes);
  if (const auto& error = document.xmlError()) {
    report.error(facts.file, error->line, error->column, notWellFormedMessage(*error));
    return facts;
  }
  const auto read = Entities::readSettings(document.text());
  if (!read) report.error(facts.file, read.error().line, read.error().column, read.error().message);
  const auto& description = Reading::Describe<Entities::Settings>::value;
  if (document.root() == nullptr || document.root()->name != description.element) return facts;
  const Node settings{document.root(), &description};
  reportUnknownElements(UnknownElementWalk{facts.file, {}, nullptr, nullptr, nullptr}, settings, report);
  if (!read) return facts;  // unread settings: no theme is applied and "rs" is the fallback

  if (const Element* language = value(settings, "defaultLanguage")) {
    facts.fallbackLanguage = document.content(language).value_or("");
    facts.line = language->line;
    facts.column = language->column;
  }
  checkContrast(document, facts.file, settings, report);
  return facts;
}

}  // namespace guide::check
