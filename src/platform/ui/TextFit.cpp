#include "platform/ui/TextFit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/text/LineBreaker.h"
#include "platform/text/Utf8.h"
#include "platform/ui/RichText.h"

namespace engine {
namespace {

// Layout places boxes to fractions of a unit; a text that overflows by less is not seen.
constexpr float kSlack = 0.5f;
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

Vector2 extentOf(std::string_view text, bool richText, TextStyle style, float fontSize, const TextMeasurer& measurer) {
  style.size = fontSize;
  return linesExtent(
      breakLines(labelRuns(text, richText, style), std::numeric_limits<float>::infinity(), false, measurer));
}

bool fits(Vector2 extent, Vector2 box) { return extent.x <= box.x + kSlack && extent.y <= box.y + kSlack; }

// U+0300 to U+036F belong to the letter before them.
bool startsCombiningMark(std::string_view text, std::size_t at) {
  if (at + 1 >= text.size()) return false;
  const auto lead = static_cast<unsigned char>(text[at]), next = static_cast<unsigned char>(text[at + 1]);
  return (lead == 0xCC && next >= 0x80) || (lead == 0xCD && next >= 0x80 && next <= 0xAF);
}

// Lengths of the beginnings the text may be cut to, shortest first, the whole text left out.
std::vector<std::size_t> cutPlaces(std::string_view text, bool richText) {
  std::vector<RichTextTag> tags;
  if (richText) {
    tags = richTextTags(text);
    std::erase_if(tags, [](const RichTextTag& t) { return !t.applied; });
  }
  std::vector<std::size_t> places;
  std::size_t tag = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (tag < tags.size() && tags[tag].begin == at) {
      places.push_back(at);
      at = tags[tag++].end;
      continue;
    }
    if (!startsCombiningMark(text, at)) places.push_back(at);
    at += utf8SequenceLength(text, at);
  }
  return places;
}

// The beginning and the ellipsis; white space and a comma, colon or semicolon before the cut go.
std::string cutTo(std::string_view text, std::size_t length) {
  std::string_view kept = text.substr(0, length);
  while (!kept.empty() && std::string_view(" \t,;:").find(kept.back()) != std::string_view::npos) kept.remove_suffix(1);
  return std::string(kept) + std::string(kEllipsis);
}

}  // namespace

FittedText fitText(std::string_view text, bool richText, const TextStyle& style, Vector2 box, float minFontSize,
                   const TextMeasurer& measurer) {
  FittedText out{std::string(text), style.size, false, extentOf(text, richText, style, style.size, measurer)};
  if (!(box.x > 0) || !(box.y > 0) || fits(out.needed, box)) return out;
  const float smallest = std::isfinite(minFontSize) && minFontSize > 0 ? std::min(minFontSize, style.size) : style.size;
  // Widths grow with the size, nearly in proportion: start from the proportional guess and step
  // down from there, since tags of a fixed size keep it from being exact.
  const float ratio = std::min(box.x / std::max(out.needed.x, 1.0f), box.y / std::max(out.needed.y, 1.0f));
  float size = std::clamp(std::floor(style.size * ratio), smallest, style.size);
  for (;;) {
    out.fontSize = size;
    out.needed = extentOf(text, richText, style, size, measurer);
    if (fits(out.needed, box)) return out;
    if (size <= smallest) break;
    size = std::max(smallest, size - 1);
  }
  const std::vector<std::size_t> places = cutPlaces(text, richText);
  // The longest beginning that fits with its ellipsis; a longer beginning never takes less room
  // than a shorter one, so halving finds it.
  std::size_t lo = 0, hi = places.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (fits(extentOf(cutTo(text, places[mid]), richText, style, size, measurer), box)) lo = mid + 1;
    else hi = mid;
  }
  out.text = lo > 0 ? cutTo(text, places[lo - 1]) : std::string(kEllipsis);
  out.ellipsized = true;
  return out;
}

}  // namespace engine
