#include "platform/ui/RichText.h"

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

class RunBuilder {
 public:
  explicit RunBuilder(const TextStyle& base) : base_(base) {}

  // Applies a tag (the text between '<' and '>'); false when it is not one the labels know.
  bool apply(std::string_view tag) {
    if (tag == "b" || tag == "B") return ++bold_, true;
    if (tag == "i" || tag == "I") return ++italic_, true;
    if (tag == "/b" || tag == "/B") return bold_ > 0 && (--bold_, true);
    if (tag == "/i" || tag == "/I") return italic_ > 0 && (--italic_, true);
    if (tag == "/size") return !sizes_.empty() && (sizes_.pop_back(), true);
    if (tag == "/color") return !colors_.empty() && (colors_.pop_back(), true);
    if (tag.starts_with("size=")) {
      auto v = sizeValue(tag.substr(5));
      return v && (sizes_.push_back(*v), true);
    }
    if (tag.starts_with("color=")) {
      auto v = colorValue(tag.substr(6));
      return v && (colors_.push_back(*v), true);
    }
    return false;
  }

  void append(std::string_view text) {
    if (text.empty()) return;
    const TextStyle style = current();
    if (runs_.empty() || !(runs_.back().style == style)) runs_.push_back({std::string(), style});
    runs_.back().text += text;
  }

  std::vector<TextRun> take() { return std::move(runs_); }

 private:
  TextStyle current() const {
    TextStyle s = base_;
    s.bold = base_.bold || bold_ > 0;
    s.italic = base_.italic || italic_ > 0;
    if (!sizes_.empty()) s.size = sizes_.back();
    if (!colors_.empty()) s.color = colors_.back();
    return s;
  }

  TextStyle base_;
  int bold_ = 0, italic_ = 0;
  std::vector<float> sizes_;
  std::vector<Color> colors_;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, const TextStyle& base) {
  RunBuilder out(base);
  std::size_t plainFrom = 0, at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) break;
    const std::string_view tag = text.substr(at + 1, close - at - 1);
    // A '<' inside the would-be tag means this one is plain; the next '<' may start a tag.
    if (tag.find('<') == std::string_view::npos) {
      out.append(text.substr(plainFrom, at - plainFrom));
      if (out.apply(tag)) {
        plainFrom = close + 1;
        at = close + 1;
        continue;
      }
      plainFrom = at;
    }
    ++at;
  }
  out.append(text.substr(plainFrom));
  return out.take();
}

}  // namespace engine
