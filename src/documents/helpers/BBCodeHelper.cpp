#include "documents/helpers/BBCodeHelper.h"

#include <cstddef>

namespace Assets::Scripts::Helpers {

// The conversion is defined as eight plain replacements followed by two regular-expression spans,
// "\[size=[0-9]+\](.|\n)*\[/size\]" and "\[color=#[A-Fa-f0-9]+\](.|\n)*\[/color\]", each span's
// brackets turned into angle brackets and every occurrence of the span's old text replaced by the
// result. It is computed here in one linear scan per step, with no regular expression (a
// backtracking engine recurses per character on that group and overflows the stack on long texts).
//
// Why one scan equals the eight replacements: every tag begins with '[' and ends with ']' and
// holds no other bracket, so no two occurrences overlap, and a replacement holds no bracket, so it
// neither creates nor breaks an occurrence of a later row.
//
// Why a span is [first opening tag, end of the last closing tag): the leftmost match starts at the
// first opening tag followed somewhere by a closing tag; opening tags do not overlap, so if the
// first one has no closing tag after it none has. The greedy group then runs to the last closing
// tag. Why only the span itself is replaced: any occurrence of the span's text begins with an
// opening tag, so none starts before the span; one starting at or after the span's end would end
// with a closing tag later than the last one. Occurrences overlapping the span are passed over by
// the left-to-right replacement.

namespace {

bool isStyleLetter(char c) {
    return c == 'b' || c == 'B' || c == 'i' || c == 'I';
}

bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Each of the eight tags becomes its angle-bracket form by changing only its two brackets.
void convertStyleTags(std::string& text) {
    const std::size_t size = text.size();
    for (std::size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) {
        if (at + 2 < size && isStyleLetter(text[at + 1]) && text[at + 2] == ']') {
            text[at] = '<';
            text[at + 2] = '>';
        } else if (at + 3 < size && text[at + 1] == '/' && isStyleLetter(text[at + 2]) && text[at + 3] == ']') {
            text[at] = '<';
            text[at + 3] = '>';
        }
    }
}

// '[' and ']' are 0x1F above '<' and '>'; written without branches so the loop vectorises.
void convertBrackets(char* begin, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const char c = begin[i];
        begin[i] = static_cast<char>(c - ((c == '[') | (c == ']')) * 0x1F);
    }
}

// End of the first opening tag `prefix` + one or more `isDigit` characters + "]", and its start.
template <class DigitTest>
bool findFirstOpeningTag(std::string_view text, std::string_view prefix, DigitTest isDigit, std::size_t& begin,
                         std::size_t& end) {
    std::size_t at = text.find(prefix);
    while (at != std::string_view::npos) {
        std::size_t i = at + prefix.size();
        const std::size_t digitsBegin = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        if (i > digitsBegin && i < text.size() && text[i] == ']') {
            begin = at;
            end = i + 1;
            return true;
        }
        at = text.find(prefix, at + 1);
    }
    return false;
}

template <class DigitTest>
void convertSpan(std::string& text, std::string_view openingPrefix, DigitTest isDigit, std::string_view closingTag) {
    std::size_t spanBegin = 0;
    std::size_t openingEnd = 0;
    if (!findFirstOpeningTag(text, openingPrefix, isDigit, spanBegin, openingEnd)) return;
    const std::size_t closing = text.rfind(closingTag);
    if (closing == std::string::npos || closing < openingEnd) return;
    convertBrackets(text.data() + spanBegin, closing + closingTag.size() - spanBegin);
}

}  // namespace

std::string BBCodeHelper::BBCodeToRTF(const std::optional<std::string>& text) {
    return text ? Convert(*text) : std::string();
}

std::string BBCodeHelper::Convert(std::string_view text) {
    std::string result(text);
    convertStyleTags(result);
    convertSpan(result, "[size=", isDecimalDigit, "[/size]");
    convertSpan(result, "[color=#", isHexDigit, "[/color]");
    return result;
}

}  // namespace Assets::Scripts::Helpers
