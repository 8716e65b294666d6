#include "app/check/TextFitCheck.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/App.h"
#include "app/check/DocumentView.h"
#include "documents/reading/SceneKinds.h"
#include "navigation/HeaderAndFooter.h"
#include "navigation/TitleFit.h"
#include "platform/core/World.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/text/LineBreaker.h"

namespace guide::check {

namespace {

// Layout places boxes to fractions of a unit; a text that overflows by less is not seen.
constexpr float kSlack = 0.5f;

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string whole(float units) { return std::to_string(std::lround(units)); }

// What a text too wide or too tall for its box does on the screen, with the advice.
struct Overflow {
  std::string_view wide;
  std::string_view tall;
};

// What of the label's text does not fit the box and what comes of it, to follow "the title" or
// "the caption". None when it fits.
std::optional<std::string> misfit(const engine::Text& label, engine::Vector2 box, const engine::TextMeasurer& measurer,
                                  const Overflow& overflow) {
  if (box.x <= 0 || box.y <= 0) return std::nullopt;  // not laid out: nothing to hold it against
  const std::string size = " at font size " + whole(label.fontSize);
  const std::vector<engine::TextRun> runs = engine::labelRuns(label.text, label.richText, label.baseStyle());
  if (label.wrap) {
    for (const engine::TextRun& run : runs) {
      std::size_t start = 0;
      while (start < run.text.size()) {
        const std::size_t end = std::min(run.text.find_first_of(" \t\r\n", start), run.text.size());
        const std::string_view word = std::string_view(run.text).substr(start, end - start);
        const float width = measurer.width(word, run.style);
        if (width > box.x + kSlack) {
          return "word " + inQuotes(word) + " is " + whole(width) + " wide" + size + " and its box " + whole(box.x) +
                 ", so it is broken inside the word; use a shorter word or a hyphen";
        }
        start = end + 1;
      }
    }
  }
  const auto lines = engine::breakLines(runs, box.x, label.wrap, measurer);
  const engine::Vector2 extent = engine::linesExtent(lines);
  if (!label.wrap && extent.x > box.x + kSlack) {
    return "is " + whole(extent.x) + " wide" + size + " and its box " + whole(box.x) + ": " + std::string(overflow.wide);
  }
  if (extent.y > box.y + kSlack) {
    return "needs " + std::to_string(lines.size()) + " lines, " + whole(extent.y) + " high" + size +
           ", and its box holds " + whole(box.y) + ": " + std::string(overflow.tall);
  }
  return std::nullopt;
}

engine::Vector2 boxOf(const engine::Text& label) { return label.object().localRect().size(); }

class ScreenMeasure {
 public:
  ScreenMeasure(App& app, const engine::TextMeasurer& measurer, Report& report)
      : app_(app), measurer_(measurer), report_(report) {}

  void run(const ReadScreen& screen) {
    const auto* kind = Reading::findSceneKind(screen.kind);
    if (kind == nullptr || screen.document == nullptr || screen.document->root() == nullptr) return;
    const Node root{screen.document->root(), kind->description};
    checkTitle(screen, record(root, "header"));
    if (screen.kind == "main") checkTiles(screen, record(record(root, "body"), "tiles"));
  }

 private:
  void checkTitle(const ReadScreen& screen, Node header) {
    const Element* at = value(header, "title");
    engine::DisplayObject* bar = app_.world().find("header");
    engine::Text* label = bar != nullptr ? navigation::titleLabel(*bar) : nullptr;
    if (at == nullptr || label == nullptr || label->text.empty()) return;
    if (const auto* fit = label->object().tryGet<navigation::TitleFit>()) {
      // The bar shrinks a title and then cuts it: only a title that is cut is worth a word.
      const navigation::FittedTitle fitted = fit->fit(fit->title(), measurer_);
      if (!fitted.text.ellipsized) return;
      report_.warning(screen.file, at->line, at->column,
                      "the title shows cut to " + inQuotes(fitted.text.text) + ": at font size " +
                          whole(fitted.text.fontSize) + ", the smallest it shrinks to, it is " +
                          whole(fitted.text.needed.x) + " wide and the room between the header's buttons " +
                          whole(fitted.span.to - fitted.span.from) + "; shorten it");
      return;
    }
    const auto why = misfit(*label, boxOf(*label), measurer_,
                            {"it runs under the header's buttons; shorten it", "it runs out of the header; shorten it"});
    if (why) report_.warning(screen.file, at->line, at->column, "the title " + *why);
  }

  void checkTiles(const ReadScreen& screen, Node tiles) {
    // The tiles as built, in the order of the document: rows, then tiles along each row.
    std::vector<engine::Text*> captions;
    app_.world().visit(false, [&](engine::DisplayObject& object) {
      if (object.name() == "Tile" && object.childCount() > 0) {
        if (auto* caption = object.child(0).tryGet<engine::Text>()) captions.push_back(caption);
      }
      return true;
    });
    std::size_t index = 0;
    for (const Node& group : repeated(tiles, "tilegroup")) {
      for (const Node& tile : repeated(group, "tile")) {
        if (index >= captions.size()) return;  // the build stopped before this tile
        engine::Text& caption = *captions[index++];
        const Element* at = value(tile, "text");
        if (at == nullptr || caption.text.empty()) continue;
        const auto why = misfit(caption, boxOf(caption), measurer_,
                                {"it runs out of the tile; shorten it", "its last lines run out of the tile; shorten it"});
        if (why) report_.warning(screen.file, at->line, at->column, "the tile's caption " + *why);
      }
    }
  }

  App& app_;
  const engine::TextMeasurer& measurer_;
  Report& report_;
};

}  // namespace

void checkTextFit(const ReadScreen& screen, App& app, const engine::TextMeasurer& measurer, Report& report) {
  ScreenMeasure(app, measurer, report).run(screen);
}

}  // namespace guide::check
