#include "platform/ui/RichText.h"

#include <algorithm>
#include <optional>

#include "platform/core/Value.h"

namespace engine {
namespace {

std::optional<float> sizeValue(std::string_view s) {
  if (s.empty()) return std::nullopt;
  for (char c : s)
    if ((c < '0' || c > '9') && c != '.') return std::nullopt;
  auto f = parseFloat(s);
  if (!f || *f <= 0) return std::nullopt;
  return f;
}

std::optional<Color> colorValue(std::string_view s) {
  if (s.size() != 7 && s.size() != 9) return std::nullopt;
  if (s.front() != '#') return std::nullopt;
  return parseColor(s);
}

// Which tags are open, each with where it was opened: </b> and the others close the latest one.
class OpenTags {
 public:
  // Applies the tag (the text between '<' and '>') that begins at `at`; false when it is not one
  // the labels know.
  bool apply(std::string_view tag, std::size_t at) {
    if (tag == "b" || tag == "B") return bold_.push_back(at), true;
    if (tag == "i" || tag == "I") return italic_.push_back(at), true;
    if (tag == "/b" || tag == "/B") return close(bold_);
    if (tag == "/i" || tag == "/I") return close(italic_);
    if (tag == "/size") return close(sizes_);
    if (tag == "/color") return close(colors_);
    if (tag.starts_with("size=")) {
      auto v = sizeValue(tag.substr(5));
      return v && (sizes_.push_back({*v, at}), true);
    }
    if (tag.starts_with("color=")) {
      auto v = colorValue(tag.substr(6));
      return v && (colors_.push_back({*v, at}), true);
    }
    return false;
  }

  TextStyle style(const TextStyle& base) const {
    TextStyle s = base;
    s.bold = base.bold || !bold_.empty();
    s.italic = base.italic || !italic_.empty();
    if (!sizes_.empty()) s.size = sizes_.back().value;
    if (!colors_.empty()) s.color = colors_.back().value;
    return s;
  }

  // Where the tags still open were opened.
  std::vector<std::size_t> openedAt() const {
    std::vector<std::size_t> out(bold_.begin(), bold_.end());
    out.insert(out.end(), italic_.begin(), italic_.end());
    for (const auto& size : sizes_) out.push_back(size.at);
    for (const auto& colour : colors_) out.push_back(colour.at);
    return out;
  }

 private:
  template <class T>
  struct Opened {
    T value;
    std::size_t at;
  };
  template <class Stack>
  static bool close(Stack& open) {
    if (open.empty()) return false;
    open.pop_back();
    return true;
  }

  std::vector<std::size_t> bold_, italic_;
  std::vector<Opened<float>> sizes_;
  std::vector<Opened<Color>> colors_;
};

// Walks the text as a label reads it: plain stretches go to `plain`, every would-be tag to `tag`
// with where it begins and ends, which tells whether it is one.
template <class Plain, class Tag>
void readTags(std::string_view text, Plain plain, Tag tag) {
  std::size_t plainFrom = 0, at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) break;
    const std::string_view inside = text.substr(at + 1, close - at - 1);
    // A '<' inside the would-be tag means this one is plain; the next '<' may start a tag.
    if (inside.find('<') == std::string_view::npos) {
      plain(text.substr(plainFrom, at - plainFrom));
      if (tag(inside, at, close + 1)) {
        plainFrom = close + 1;
        at = close + 1;
        continue;
      }
      plainFrom = at;
    }
    ++at;
  }
  plain(text.substr(plainFrom));
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, const TextStyle& base) {
  OpenTags open;
  std::vector<TextRun> runs;
  readTags(
      text,
      [&](std::string_view piece) {
        if (piece.empty()) return;
        const TextStyle style = open.style(base);
        if (runs.empty() || !(runs.back().style == style)) runs.push_back({std::string(), style});
        runs.back().text += piece;
      },
      [&](std::string_view tag, std::size_t at, std::size_t) { return open.apply(tag, at); });
  return runs;
}

std::vector<RichTextTag> richTextTags(std::string_view text) {
  OpenTags open;
  std::vector<RichTextTag> tags;
  readTags(
      text, [](std::string_view) {},
      [&](std::string_view tag, std::size_t at, std::size_t end) {
        const bool applied = open.apply(tag, at);
        tags.push_back({at, end, applied, false});
        return applied;
      });
  std::vector<std::size_t> stillOpen = open.openedAt();
  std::sort(stillOpen.begin(), stillOpen.end());
  for (RichTextTag& tag : tags) tag.leftOpen = std::binary_search(stillOpen.begin(), stillOpen.end(), tag.begin);
  return tags;
}

std::vector<TextRun> labelRuns(std::string_view text, bool richText, const TextStyle& base) {
  if (richText) return parseRichText(text, base);
  if (text.empty()) return {};
  return {{std::string(text), base}};
}

}  // namespace engine
