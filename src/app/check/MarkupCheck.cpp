/*
 * Finds markup in a guide text that would show as typed, and markup colours too faint to read. A
 * converted text goes through the markup conversion and then the labels' rich-text parser.
 * Brackets still in the parsed text are reported, and the colours the parser took up are measured
 * against the background. A stored text skips both steps and is searched only for square-bracket
 * markup. Each finding is a message without a place, so the caller has to add the file and
 * position.
 */
#include "app/check/MarkupCheck.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "documents/helpers/BBCodeHelper.h"
#include "platform/ui/RichText.h"

namespace guide::check {

namespace {

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Names of markup an author may write in square brackets, known to the conversion or not.
bool looksLikeMarkup(std::string_view inner) {
  if (inner.starts_with('/')) inner.remove_prefix(1);
  // Cuts at the equals sign, so "size=20" is judged as "size"; without one, the whole inner text
  // is the name.
  std::string name(inner.substr(0, inner.find('=')));
  for (char& c : name) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return name == "b" || name == "i" || name == "u" || name == "s" || name == "size" || name == "color";
}

// Each "[...]" or "<...>" of the shown text, with no bracket of its kind inside, in order.
std::vector<std::string> bracketed(std::string_view shown, char open, char close) {
  std::vector<std::string> out;
  for (std::size_t at = shown.find(open); at != std::string_view::npos; at = shown.find(open, at + 1)) {
    const std::size_t end = shown.find_first_of(std::string{open, close}, at + 1);
    // An opening bracket followed by another before any closing one is passed over: "[a[b]" gives
    // only "[b]". An unclosed bracket gives nothing.
    if (end == std::string_view::npos || shown[end] != close) continue;
    out.emplace_back(shown.substr(at, end + 1 - at));
  }
  return out;
}

// Lies outside the 0 to 1 channel range, so a run that still has it was given no colour by markup.
const engine::Color kNoMarkupColour{-1, -1, -1, -1};

struct Shown {
  std::string text;
  std::vector<engine::Color> colours;  // given by markup, each once
};

Shown shownText(std::string_view labelText) {
  engine::TextStyle base;
  base.color = kNoMarkupColour;
  Shown shown;
  // Tags the parser understands are not part of a run's text, so what is left in brackets is what
  // a visitor sees.
  for (const engine::TextRun& run : engine::parseRichText(labelText, base)) {
    shown.text += run.text;
    if (run.style.color != kNoMarkupColour &&
        std::find(shown.colours.begin(), shown.colours.end(), run.style.color) == shown.colours.end())
      shown.colours.push_back(run.style.color);
  }
  return shown;
}

std::uint8_t byte(float channel) {
  // Clamping first keeps the result within a byte: 0.5 gives 128, and 1.2 gives 255.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

std::string hex(Rgba c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "#";
  // Alpha is left out; a channel of 200 is written as C8.
  for (std::uint8_t v : {c.r, c.g, c.b}) {
    out += kDigits[v >> 4];
    out += kDigits[v & 15];
  }
  return out;
}

void squareMarkup(const std::string& shown, std::string_view why, std::vector<std::string>& out) {
  std::set<std::string> seen;
  for (const std::string& tag : bracketed(shown, '[', ']')) {
    // Repeats are dropped by exact spelling, so "[b]" and "[B]" are reported separately.
    if (!looksLikeMarkup(std::string_view(tag).substr(1, tag.size() - 2)) || !seen.insert(tag).second) continue;
    out.push_back(inQuotes(tag) + " is shown as typed: " + std::string(why));
  }
}

}  // namespace

std::vector<std::string> convertedTextFindings(std::string_view text, std::optional<Rgba> background) {
  std::vector<std::string> out;
  const Shown shown = shownText(Assets::Scripts::Helpers::BBCodeHelper::Convert(text));
  squareMarkup(shown.text,
               "markup converts only [b] and [i] in either case, and [size=N] and [color=#RRGGBB] spans with their "
               "closing tags",
               out);
  std::set<std::string> seen;
  for (const std::string& tag : bracketed(shown.text, '<', '>')) {
    if (!seen.insert(tag).second) continue;
    const std::string asWritten = "[" + tag.substr(1, tag.size() - 2) + "]";
    // Looks in the author's own text to tell the two causes apart: if "[x]" stands there, the
    // conversion changed its brackets; otherwise the angle brackets are taken as typed.
    if (text.find(asWritten) != std::string_view::npos) {
      out.push_back(inQuotes(asWritten) + " is shown as " + inQuotes(tag) +
                    ": inside a size or colour span every square bracket becomes an angle bracket");
    } else {
      out.push_back(inQuotes(tag) + " is shown as typed: the labels do not know this tag");
    }
  }
  if (background) {
    for (const engine::Color& colour : shown.colours) {
      const Rgba front{byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
      const double ratio = contrastRatio(front, *background);
      if (ratio >= kReadableContrast) continue;
      out.push_back("the colour " + hex(front) + " has a contrast of " + contrastText(ratio) +
                    ":1 on the theme's \"background\"; readable text needs at least 4.5:1");
    }
  }
  return out;
}

std::vector<std::string> storedTextFindings(std::string_view text) {
  std::vector<std::string> out;
  squareMarkup(std::string(text), "this text is shown as stored, with no markup conversion", out);
  return out;
}

}  // namespace guide::check
