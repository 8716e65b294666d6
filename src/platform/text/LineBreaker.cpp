/*
 * Turns styled runs into lines in two passes. The runs are first cut into tokens for words, white
 * space and breaks, with words and spaces measured; the tokens are then placed on one current
 * line, which moves to the result at a break, at a wrap or at the end. Word tokens that touch
 * across a run border are placed as one word, so a change of style alone is no place to wrap. A
 * breaker serves a single call: its tokens are views into the caller's runs and its own expanded
 * tabs, and the result is moved out at the end.
 */
#include "platform/text/LineBreaker.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string_view>

#include "platform/text/Utf8.h"

namespace engine {
namespace {

// Widths are sums of floats, so a line that exactly fills maxWidth may come out a hair above it;
// without this tolerance it would wrap.
constexpr float kSlack = 0.001f;

class LineBreaker {
 public:
  LineBreaker(const std::vector<TextRun>& runs, float maxWidth, bool wrap, const TextMeasurer& measurer)
      : runs_(runs), maxWidth_(maxWidth), wrap_(wrap), measurer_(measurer) {}

  std::vector<BrokenLine> lines() {
    tokenize();
    if (tokens_.empty()) return {};
    // White space waits here until a word follows. It then goes in front of that word if both stay
    // on the line, and is dropped at a wrap, at a break or at the end of the text.
    std::vector<std::size_t> pendingSpaces;
    std::size_t i = 0;
    while (i < tokens_.size()) {
      const Token& t = tokens_[i];
      if (t.kind == Kind::Break) {
        pendingSpaces.clear();
        finishLine(t.run);
        ++i;
        continue;
      }
      if (t.kind == Kind::Space) {
        pendingSpaces.push_back(i++);
        continue;
      }
      std::size_t end = i;
      float wordWidth = 0;
      while (end < tokens_.size() && tokens_[end].kind == Kind::Word) wordWidth += tokens_[end++].width;
      float spacesWidth = 0;
      for (std::size_t s : pendingSpaces) spacesWidth += tokens_[s].width;
      // With maxWidth 100, a line of 60, a space of 10 and a word of 40 make 110, so the word
      // starts the next line and the space is lost.
      if (wrap_ && !line_.pieces.empty() && line_.width + spacesWidth + wordWidth > maxWidth_ + kSlack) {
        finishLine(std::nullopt);
      } else {
        for (std::size_t s : pendingSpaces) add(tokens_[s].run, tokens_[s].text, tokens_[s].width);
      }
      pendingSpaces.clear();
      if (wrap_ && line_.pieces.empty() && wordWidth > maxWidth_ + kSlack) {
        for (std::size_t k = i; k < end; ++k) breakWord(tokens_[k]);
      } else {
        for (std::size_t k = i; k < end; ++k) add(tokens_[k].run, tokens_[k].text, tokens_[k].width);
      }
      i = end;
    }
    // Closes the last line even when nothing is on it, so "a\n" gives two lines, the second empty
    // with the height of the run that holds the break.
    finishLine(tokens_.back().run);
    return std::move(lines_);
  }

 private:
  enum class Kind { Word, Space, Break };
  struct Token {
    Kind kind;
    std::size_t run;
    std::string_view text;  // as it shows
    float width;
  };

  static Kind kindOf(char c) {
    if (c == '\n' || c == '\r') return Kind::Break;
    return c == ' ' || c == '\t' ? Kind::Space : Kind::Word;
  }

  // White space as it shows: each tab as spaces.
  std::string_view shownSpaces(std::string_view piece) {
    if (piece.find('\t') == std::string_view::npos) return piece;
    // The returned view points into this string. A deque leaves its elements where they are when
    // it grows at the end; a vector would move short strings and leave earlier tokens dangling.
    std::string& shown = expanded_.emplace_back();
    for (char c : piece) shown.append(c == '\t' ? static_cast<std::size_t>(kSpacesPerTab) : 1, ' ');
    return shown;
  }

  // A token stays within one run, so it has one style to be measured in. The width is that of the
  // shown text, with tabs already expanded.
  void tokenize() {
    for (std::size_t r = 0; r < runs_.size(); ++r) {
      const std::string_view text = runs_[r].text;
      std::size_t at = 0;
      while (at < text.size()) {
        const Kind kind = kindOf(text[at]);
        std::size_t end = at + 1;
        if (kind == Kind::Break) {
          if (text[at] == '\r' && end < text.size() && text[end] == '\n') ++end;
          tokens_.push_back({kind, r, text.substr(at, end - at), 0.0f});
        } else {
          while (end < text.size() && kindOf(text[end]) == kind) ++end;
          std::string_view piece = text.substr(at, end - at);
          if (kind == Kind::Space) piece = shownSpaces(piece);
          tokens_.push_back({kind, r, piece, measurer_.width(piece, runs_[r].style)});
        }
        at = end;
      }
    }
  }

  // Text of the run placed last joins its piece; another run opens a new piece at the present line
  // width, which is read before this text's width is added.
  void add(std::size_t run, std::string_view text, float width) {
    if (line_.pieces.empty() || line_.pieces.back().run != run) {
      line_.pieces.push_back({run, std::string(), line_.width, 0});
      line_.height = std::max(line_.height, measurer_.lineHeight(runs_[run].style));
    }
    LinePiece& p = line_.pieces.back();
    p.text += text;
    p.width += width;
    line_.width += width;
  }

  // Fills lines code point by code point: at width 10 each and maxWidth 25, two go on a line. The
  // first on an empty line is placed even if it is too wide, so the loop moves on. The last line
  // stays open for what follows.
  void breakWord(const Token& t) {
    for (std::size_t at = 0; at < t.text.size();) {
      const std::size_t length = utf8SequenceLength(t.text, at);
      const std::string_view codePoint = t.text.substr(at, length);
      const float width = measurer_.width(codePoint, runs_[t.run].style);
      if (!line_.pieces.empty() && line_.width + width > maxWidth_ + kSlack) finishLine(std::nullopt);
      add(t.run, codePoint, width);
      at += length;
    }
  }

  // An empty line takes its height from the run it was written in.
  void finishLine(std::optional<std::size_t> writtenIn) {
    if (line_.pieces.empty() && writtenIn) line_.height = measurer_.lineHeight(runs_[*writtenIn].style);
    lines_.push_back(std::move(line_));
    // Moving from the line empties its pieces but leaves its width and height as they were, so the
    // next line needs this reset.
    line_ = {};
  }

  const std::vector<TextRun>& runs_;
  float maxWidth_;
  bool wrap_;
  const TextMeasurer& measurer_;
  std::vector<Token> tokens_;
  std::deque<std::string> expanded_;  // the shown text of white space with tabs; stays in place
  std::vector<BrokenLine> lines_;
  BrokenLine line_;
};

}  // namespace

std::vector<BrokenLine> breakLines(const std::vector<TextRun>& runs, float maxWidth, bool wrap,
                                   const TextMeasurer& measurer) {
  return LineBreaker(runs, maxWidth, wrap, measurer).lines();
}

Vector2 linesExtent(const std::vector<BrokenLine>& lines) {
  Vector2 extent{0, 0};
  for (const BrokenLine& l : lines) {
    extent.x = std::max(extent.x, l.width);
    extent.y += l.height;
  }
  return extent;
}

}  // namespace engine
