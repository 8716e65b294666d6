#pragma once

// A slow, literal rendering of the markup conversion for comparison: eight replace-all passes, then
// each span found by trying every start position with a greedy search for the closing tag, and
// every occurrence of the span's text replaced by its converted copy. It relies on none of the
// reasoning that lets the real conversion take one linear scan.

#include <cstddef>
#include <string>
#include <string_view>

namespace MarkupReference {

inline std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t found = text.find(from, at);
        if (found == std::string::npos) break;
        out.append(text, at, found - at);
        out.append(to);
        at = found + from.size();
    }
    out.append(text, at, std::string::npos);
    return out;
}

// Length of the opening tag at `at` ("[size=" digits "]"), or 0.
template <class DigitTest>
std::size_t openingTagAt(const std::string& text, std::size_t at, std::string_view prefix, DigitTest isDigit) {
    if (text.compare(at, prefix.size(), prefix) != 0) return 0;
    std::size_t i = at + prefix.size();
    const std::size_t digits = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == digits || i >= text.size() || text[i] != ']') return 0;
    return i + 1 - at;
}

template <class DigitTest>
std::string convertSpan(const std::string& text, std::string_view prefix, DigitTest isDigit, std::string_view closing) {
    for (std::size_t start = 0; start < text.size(); ++start) {
        const std::size_t opening = openingTagAt(text, start, prefix, isDigit);
        if (opening == 0) continue;
        // Greedy: the longest stretch after the opening tag that still ends with the closing tag.
        for (std::size_t end = text.size(); end >= start + opening + closing.size(); --end) {
            if (text.compare(end - closing.size(), closing.size(), closing) != 0) continue;
            const std::string span = text.substr(start, end - start);
            std::string converted = span;
            for (char& c : converted) {
                if (c == '[') c = '<';
                if (c == ']') c = '>';
            }
            return replaceAll(text, span, converted);
        }
    }
    return text;
}

inline std::string convert(std::string text) {
    const std::string_view rows[][2] = {{"[b]", "<b>"}, {"[/b]", "</b>"}, {"[B]", "<B>"}, {"[/B]", "</B>"},
                                        {"[i]", "<i>"}, {"[/i]", "</i>"}, {"[I]", "<I>"}, {"[/I]", "</I>"}};
    for (const auto& row : rows) text = replaceAll(std::move(text), row[0], row[1]);
    text = convertSpan(text, "[size=", [](char c) { return c >= '0' && c <= '9'; }, "[/size]");
    text = convertSpan(
        text, "[color=#",
        [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); },
        "[/color]");
    return text;
}

}  // namespace MarkupReference
