/*
 * Breaks styled runs into lines and gives each glyph a position in a box. The text is split into
 * words, spaces and breaks; words are shaped and wrapped into pending lines, and baselines are
 * worked out once the lines are complete, since vertical alignment needs the total height. Spaces
 * wait apart from the line until a word follows, so those at a wrap or at a line's end vanish.
 * Coordinates have y up from the box's lower edge.
 */
#include "platform/backend/text/TextLayout.h"

#include <algorithm>
#include <string_view>

namespace engine::backend {
namespace {

// Slack for rounding in the summed advances, so text that just fits is not wrapped.
constexpr float kFitTolerance = 1e-3f;
constexpr int kSpacesPerTab = 4;

// A glyph on its way into a line, in layout units.
struct Item {
  std::uint32_t glyph;
  std::size_t piece;  // with cluster: which characters it belongs to
  std::uint32_t cluster;
  float advance;
  Vector2 offset;
  std::size_t run;
  bool space;
};

enum class PieceKind { Word, Space, Break };
struct Piece {
  PieceKind kind;
  std::size_t run;
  std::size_t begin, end;  // bytes of the run's text
};

// Comparing single bytes is enough, as UTF-8 uses no ASCII byte inside a longer character. An "a",
// two spaces, a "b" and CR LF give a word 0 to 1, spaces 1 to 3, a word 3 to 4 and one break 4 to
// 6.
std::vector<Piece> splitPieces(const std::vector<StyledRun>& runs) {
  std::vector<Piece> pieces;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const std::string& t = runs[r].text;
    std::size_t i = 0;
    while (i < t.size()) {
      const char c = t[i];
      if (c == '\n' || c == '\r') {
        const std::size_t len = (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ? 2 : 1;
        pieces.push_back({PieceKind::Break, r, i, i + len});
        i += len;
      } else if (c == ' ' || c == '\t') {
        std::size_t j = i;
        while (j < t.size() && (t[j] == ' ' || t[j] == '\t')) ++j;
        pieces.push_back({PieceKind::Space, r, i, j});
        i = j;
      } else {
        std::size_t j = i;
        while (j < t.size() && t[j] != ' ' && t[j] != '\t' && t[j] != '\n' && t[j] != '\r') ++j;
        pieces.push_back({PieceKind::Word, r, i, j});
        i = j;
      }
    }
  }
  return pieces;
}

float widthOf(const std::vector<Item>& items) {
  float w = 0;
  for (const Item& i : items) w += i.advance;
  return w;
}

// Used for one build: lines gather in members, and runs and box are held by reference, so they
// must outlive it. Without a positive width there is nothing to wrap against.
class LineBuilder {
 public:
  LineBuilder(TextShaper& shaper, const std::vector<StyledRun>& runs, const TextBox& box)
      : shaper_(shaper), runs_(runs), box_(box), wrap_(box.wrap && box.size.x > 0) {}

  TextLayout build() {
    const std::vector<Piece> pieces = splitPieces(runs_);
    if (pieces.empty()) return {};
    lastRun_ = pieces.front().run;
    std::vector<Item> word;
    std::size_t index = 0;
    for (const Piece& p : pieces) {
      const std::size_t pieceIndex = index++;
      if (p.kind == PieceKind::Word) {
        // Word pieces that follow one another, as when bold starts inside a word, gather here and
        // are placed as one, so a style change offers no place to break.
        appendShaped(p, pieceIndex, word);
        continue;
      }
      if (!word.empty()) placeWord(word);
      word.clear();
      lastRun_ = p.run;
      if (p.kind == PieceKind::Break) {
        finishLine(false);
      } else {
        placeSpaces(p, pieceIndex);
      }
    }
    if (!word.empty()) placeWord(word);
    // Text ending in a break therefore gets an empty line after it.
    finishLine(false);
    return place();
  }

 private:
  struct PendingLine {
    std::vector<Item> items;
    float width = 0;
    std::size_t emptyRun = 0;  // whose size an empty line takes
  };

  float scale(std::size_t run) const { return runs_[run].size; }

  // Clusters restart in each piece, so the piece index goes along to tell equal clusters apart.
  void appendShaped(const Piece& p, std::size_t pieceIndex, std::vector<Item>& out) {
    const StyledRun& run = runs_[p.run];
    const std::string_view text = std::string_view(run.text).substr(p.begin, p.end - p.begin);
    const float s = scale(p.run);
    for (const ShapedGlyph& g : shaper_.shape(text, fontStyleOf(run.bold, run.italic)))
      out.push_back({g.glyph, pieceIndex, g.cluster, g.advance * s, g.offset * s, p.run, false});
  }

  void placeSpaces(const Piece& p, std::size_t pieceIndex) {
    // Spaces that a wrap left at the start of a line are dropped.
    if (afterWrap_ && line_.items.empty()) return;
    const StyledRun& run = runs_[p.run];
    const auto& shaped = shaper_.shape(" ", fontStyleOf(run.bold, run.italic));
    if (shaped.empty()) return;
    const ShapedGlyph space = shaped.front();
    for (std::size_t i = p.begin; i < p.end; ++i) {
      // A tab is four spaces wide wherever it stands; there are no tab stops.
      const int count = run.text[i] == '\t' ? kSpacesPerTab : 1;
      for (int k = 0; k < count; ++k)
        pendingSpaces_.push_back({space.glyph, pieceIndex, static_cast<std::uint32_t>(i), space.advance * scale(p.run),
                                  {0, 0}, p.run, true});
    }
  }

  void append(const std::vector<Item>& items, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      line_.items.push_back(items[i]);
      line_.width += items[i].advance;
    }
  }

  void placeWord(const std::vector<Item>& word) {
    const float wordWidth = widthOf(word);
    const float spaceWidth = widthOf(pendingSpaces_);
    // In a box 100 wide, a line of 60 with a space of 5 takes a word of 35 but wraps one of 40. An
    // empty line is not finished here, which would leave a blank line above a long word.
    if (wrap_ && !line_.items.empty() && line_.width + spaceWidth + wordWidth > box_.size.x + kFitTolerance) {
      pendingSpaces_.clear();
      finishLine(true);
    }
    append(pendingSpaces_, 0, pendingSpaces_.size());
    pendingSpaces_.clear();
    if (!wrap_ || line_.width + wordWidth <= box_.size.x + kFitTolerance) {
      append(word, 0, word.size());
      return;
    }
    // Too wide for a line of its own: break between characters, at least one per line.
    std::size_t start = 0;
    while (start < word.size()) {
      std::size_t end = start;
      float width = line_.width;
      while (end < word.size()) {
        std::size_t next = end + 1;
        float clusterWidth = word[end].advance;
        // Glyphs of one cluster, such as a letter and its accent, stay on the same line.
        while (next < word.size() && word[next].piece == word[end].piece && word[next].cluster == word[end].cluster)
          clusterWidth += word[next++].advance;
        // An empty line takes its first cluster even when that is wider than the box; otherwise
        // the loop would not end.
        const bool first = end == start && line_.items.empty();
        if (!first && width + clusterWidth > box_.size.x + kFitTolerance) break;
        width += clusterWidth;
        end = next;
      }
      if (end == start) {  // nothing fits after what the line holds already
        finishLine(true);
        continue;
      }
      append(word, start, end);
      start = end;
      // The last part leaves its line open for what follows: five clusters of 50 in a box of 100
      // give lines of two, two and one.
      if (start < word.size()) finishLine(true);
    }
  }

  void finishLine(bool wrapped) {
    PendingLine done = std::move(line_);
    done.emptyRun = lastRun_;
    // Trailing spaces neither show nor count for alignment.
    while (!done.items.empty() && done.items.back().space) {
      done.width -= done.items.back().advance;
      done.items.pop_back();
    }
    lines_.push_back(std::move(done));
    // The move copies the width rather than zeroing it, so the line is reset in full.
    line_ = {};
    pendingSpaces_.clear();
    // After a break in the text, leading spaces are kept as indentation.
    afterWrap_ = wrapped;
  }

  TextLayout place() {
    TextLayout out;
    struct Metrics {
      float ascent, height, natural;  // natural: the height before line spacing
    };
    std::vector<Metrics> metrics;
    float total = 0;
    for (const PendingLine& l : lines_) {
      Metrics m{0, 0, 0};
      auto take = [&](std::size_t run) {
        const StyledRun& r = runs_[run];
        const FontMetrics fm = shaper_.metrics(fontStyleOf(r.bold, r.italic));
        m.ascent = std::max(m.ascent, fm.ascent * r.size);
        m.natural = std::max(m.natural, fm.lineHeight * r.size);
        m.height = std::max(m.height, fm.lineHeight * r.size * box_.lineSpacing);
      };
      if (l.items.empty()) take(l.emptyRun);
      for (const Item& i : l.items) take(i.run);
      metrics.push_back(m);
      total += m.height;
      out.contentSize.x = std::max(out.contentSize.x, l.width);
    }
    out.contentSize.y = total;

    float top = box_.size.y;
    // With a box of 100 and a total of 40, top is 70 and the text ends at 30, leaving 30 on both
    // sides.
    if (box_.vertical == VerticalAlign::Middle) top = (box_.size.y + total) * 0.5f;
    if (box_.vertical == VerticalAlign::Bottom) top = total;
    for (std::size_t n = 0; n < lines_.size(); ++n) {
      const PendingLine& l = lines_[n];
      TextLine line;
      line.height = metrics[n].height;
      // Extra line spacing goes half above and half below: top 100, ascent 16, natural 20 and
      // height 30 give a baseline of 79.
      line.baseline = top - metrics[n].ascent - (metrics[n].height - metrics[n].natural) * 0.5f;
      line.width = l.width;
      if (box_.horizontal == HorizontalAlign::Center) line.left = (box_.size.x - l.width) * 0.5f;
      if (box_.horizontal == HorizontalAlign::Right) line.left = box_.size.x - l.width;
      line.firstGlyph = out.glyphs.size();
      float pen = line.left;
      for (const Item& i : l.items) {
        const StyledRun& r = runs_[i.run];
        out.glyphs.push_back({i.glyph, fontStyleOf(r.bold, r.italic), r.size,
                              Vector2(pen, line.baseline) + i.offset, r.color});
        pen += i.advance;
      }
      line.glyphCount = out.glyphs.size() - line.firstGlyph;
      out.lines.push_back(line);
      top -= line.height;
    }
    return out;
  }

  TextShaper& shaper_;
  const std::vector<StyledRun>& runs_;
  const TextBox& box_;
  const bool wrap_;
  PendingLine line_;
  std::vector<Item> pendingSpaces_;
  std::vector<PendingLine> lines_;
  bool afterWrap_ = false;
  std::size_t lastRun_ = 0;
};

}  // namespace

TextLayout layoutText(TextShaper& shaper, const std::vector<StyledRun>& runs, const TextBox& box) {
  return LineBuilder(shaper, runs, box).build();
}

// The box has no height, since the content size does not depend on it; a width of 0 or less
// measures without wrapping.
Vector2 measureText(TextShaper& shaper, const std::vector<StyledRun>& runs, float width) {
  TextBox box;
  box.size = {width, 0};
  box.wrap = width > 0;
  return layoutText(shaper, runs, box).contentSize;
}

}  // namespace engine::backend
