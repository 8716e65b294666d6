#include "app/check/UnclosedMarkup.h"

#include <algorithm>

#include "app/check/ResourceCatalog.h"
#include "documents/helpers/BBCodeHelper.h"
#include "platform/ui/RichText.h"

namespace guide::check {

namespace {

// More faults than this in one text are one fault repeated; the rest are counted, not listed.
constexpr std::size_t kMostFaults = 20;

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool endsAWord(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '[' || c == '<'; }

// How the rest of the text looks under a tag the labels apply ("b", "size=40").
std::string styleOf(std::string_view tag) {
  if (tag == "b" || tag == "B") return "bold";
  if (tag == "i" || tag == "I") return "in italics";
  if (tag.starts_with("size=")) return "at size " + std::string(tag.substr(5));
  return "in the colour " + std::string(tag.substr(6));
}

std::string closingOf(std::string_view written) {
  const std::string_view tag = written.substr(1, written.size() - 2);
  const std::string name(tag.substr(0, tag.find('=')));
  return std::string(1, written.front()) + "/" + name + std::string(1, written.back());
}

void tagsLeftOpen(std::string_view text, const std::string& converted, std::vector<MarkupFault>& out) {
  for (const engine::RichTextTag& tag : engine::richTextTags(converted)) {
    if (!tag.leftOpen) continue;
    const std::string_view written = text.substr(tag.begin, tag.end - tag.begin);
    const std::string_view applied = std::string_view(converted).substr(tag.begin + 1, tag.end - tag.begin - 2);
    out.push_back({tag.begin, inQuotes(written) + " is never closed, so all the text after it shows " + styleOf(applied) +
                                  "; close it with " + inQuotes(closingOf(written))});
  }
}

// "[b", "[/i" or "[size=40" followed by a space, a line end, another tag or the end of the text.
void bracketsMissing(std::string_view text, const std::string& converted, std::vector<MarkupFault>& out) {
  const std::size_t n = text.size();
  for (std::size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at + 1)) {
    std::size_t i = at + 1;
    const bool closing = i < n && text[i] == '/';
    if (closing) ++i;
    std::size_t end = i;
    while (end < n && isLetter(text[end])) ++end;
    const std::string name = foldCase(text.substr(i, end - i));
    const bool span = name == "size" || name == "color";
    if (name != "b" && name != "i" && !span) continue;
    if (span && !closing && end < n && text[end] == '=') {
      // The value runs to the "]"; a space, a line end or another tag first means it has none.
      ++end;
      while (end < n && text[end] != ']' && !endsAWord(text[end])) ++end;
    }
    if (end < n && !endsAWord(text[end])) continue;  // "]", or a longer word such as "[bis"
    const std::string_view typed = text.substr(at, end - at);
    const std::string_view shown = std::string_view(converted).substr(at, end - at);
    const std::string where = shown == typed ? ", so it shows as typed"
                                             : ": inside a size or colour span it shows as " + inQuotes(shown);
    out.push_back({at, inQuotes(typed) + " has no \"]\"" + where + "; write " + inQuotes(std::string(typed) + "]")});
  }
}

}  // namespace

std::vector<MarkupFault> unclosedMarkupFaults(std::string_view text) {
  const std::string converted = Assets::Scripts::Helpers::BBCodeHelper::Convert(text);
  std::vector<MarkupFault> out;
  tagsLeftOpen(text, converted, out);
  bracketsMissing(text, converted, out);
  std::stable_sort(out.begin(), out.end(), [](const MarkupFault& a, const MarkupFault& b) { return a.offset < b.offset; });
  if (out.size() > kMostFaults) {
    const std::size_t more = out.size() - kMostFaults;
    out.resize(kMostFaults + 1);
    out.back().message = std::to_string(more) + " more faults of markup from here on; mend those above first";
  }
  return out;
}

}  // namespace guide::check
