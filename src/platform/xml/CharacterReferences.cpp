/*
 * Reads numeric character references, classifies the code points they name and encodes code points
 * as UTF-8. legaliseContentReferences builds on the first two: a quick scan decides whether the
 * walk through the text is needed, and the walk steps over markup with the skip helpers, so that
 * it changes references in element content alone. Replacements are written over the digits in
 * place, which keeps every offset valid in both texts.
 */
#include "platform/xml/CharacterReferences.h"

#include <algorithm>

namespace engine::xml {

namespace {

// One past the last code point. Parsing clamps to it after each digit, so a long reference cannot
// wrap round to a valid value: the largest intermediate result, 0x110000 * 16 + 15, fits easily in
// 32 bits.
constexpr char32_t beyondUnicode = 0x110000;

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// `at` must not exceed the text's size, or substr throws; a text too short for the prefix just
// compares unequal.
bool startsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.substr(at, prefix.size()) == prefix;
}

// Offset just past the first `terminator` at or after `from`, or the end of the text.
std::size_t skipPast(std::string_view text, std::size_t from, std::string_view terminator) {
    // Callers pass an offset past the opening marker, so the dashes of "<!--" cannot count as part
    // of "-->". An unterminated piece runs to the end of the text, which ends the walk.
    const std::size_t found = text.find(terminator, from);
    return found == std::string_view::npos ? text.size() : found + terminator.size();
}

// Offset just past the '>' closing a tag that starts at `from`, quotes heeded.
std::size_t skipTag(std::string_view text, std::size_t from) {
    // The quote character now open, or 0 outside quotes. In a="x>'y" neither the '>' nor the
    // apostrophe has any effect.
    char quote = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return text.size();
}

// Offset just past a "<!DOCTYPE ...>" (or any other "<!" declaration) starting at `from`: quotes,
// the internal subset's brackets, and comments and processing instructions inside it heeded.
std::size_t skipDeclaration(std::string_view text, std::size_t from) {
    char quote = 0;
    int depth = 0;
    std::size_t i = from + 2;
    while (i < text.size()) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
            ++i;
        } else if (c == '"' || c == '\'') {
            quote = c;
            ++i;
        } else if (startsWith(text, i, "<!--")) {
            // Skipped whole, since an apostrophe in a comment would otherwise open a quote and
            // hide the declaration's real end.
            i = skipPast(text, i + 4, "-->");
        } else if (startsWith(text, i, "<?")) {
            i = skipPast(text, i + 2, "?>");
        } else if (c == '[') {
            ++depth;
            ++i;
        } else if (c == ']') {
            if (depth > 0) --depth;
            ++i;
        } else if (c == '>' && depth == 0) {
            // Inside the brackets a '>' closes an inner declaration such as <!ENTITY ...>, not the
            // outer one.
            return i + 1;
        } else {
            ++i;
        }
    }
    return text.size();
}

}  // namespace

std::optional<CharacterReference> parseCharacterReference(std::string_view text) {
    if (text.size() < 2 || text[0] != '&' || text[1] != '#') return std::nullopt;
    // Only a lower-case 'x' marks hexadecimal; "&#X41;" is read as decimal and fails at the 'X'.
    const bool hex = text.size() > 2 && text[2] == 'x';
    const std::size_t digitsBegin = hex ? 3 : 2;
    // One loop for each base: the base is not tested again for every digit.
    char32_t value = 0;
    std::size_t i = digitsBegin;
    if (hex) {
        for (; i < text.size() && text[i] != ';'; ++i) {
            const int digit = hexDigitValue(text[i]);
            if (digit < 0) return std::nullopt;
            value = std::min<char32_t>(value * 16 + static_cast<char32_t>(digit), beyondUnicode);
        }
    } else {
        for (; i < text.size() && text[i] != ';'; ++i) {
            // The subtraction is unsigned, so characters below '0' wrap to huge values and the
            // single test against 9 refuses them too.
            const auto digit = static_cast<char32_t>(static_cast<unsigned char>(text[i])) - U'0';
            if (digit > 9) return std::nullopt;
            value = std::min<char32_t>(value * 10 + digit, beyondUnicode);
        }
    }
    // Refuses "&#;", which has no digits, and a reference the text ends before closing. "&#x41;"
    // gives code point 0x41, length 6 and digitsBegin 3.
    if (i == digitsBegin || i >= text.size()) return std::nullopt;
    return CharacterReference{value, i + 1, digitsBegin};
}

bool isScalarValue(char32_t codePoint) {
    // The strict bound also refuses the saturated value that stands for anything beyond Unicode.
    return codePoint < beyondUnicode && !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
}

bool isXmlChar(char32_t codePoint) {
    return codePoint == 0x9 || codePoint == 0xA || codePoint == 0xD || (codePoint >= 0x20 && codePoint <= 0xD7FF) ||
           (codePoint >= 0xE000 && codePoint <= 0xFFFD) || (codePoint >= 0x10000 && codePoint <= 0x10FFFF);
}

// Whether any "&#" anywhere refers to a scalar value outside Char; most documents have none, and
// then the walk through the markup is not needed.
bool hasReferenceToRewrite(std::string_view text) {
    for (std::size_t at = text.find("&#"); at != std::string_view::npos; at = text.find("&#", at + 2)) {
        const auto reference = parseCharacterReference(text.substr(at));
        // A match inside a comment or CDATA also counts here; the walk then finds nothing to
        // replace and still returns none.
        if (reference && isScalarValue(reference->codePoint) && !isXmlChar(reference->codePoint)) return true;
    }
    return false;
}

std::optional<std::string> legaliseContentReferences(std::string_view text) {
    if (!hasReferenceToRewrite(text)) return std::nullopt;
    std::optional<std::string> copy;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '<') {
            // Comments and CDATA must be tested before the general "<!", which would match them as
            // well.
            if (startsWith(text, i, "<!--")) {
                i = skipPast(text, i + 4, "-->");
            } else if (startsWith(text, i, "<![CDATA[")) {
                i = skipPast(text, i + 9, "]]>");
            } else if (startsWith(text, i, "<?")) {
                i = skipPast(text, i + 2, "?>");
            } else if (startsWith(text, i, "<!")) {
                i = skipDeclaration(text, i);
            } else {
                i = skipTag(text, i + 1);
            }
        } else if (c == '&') {
            const auto reference = parseCharacterReference(text.substr(i));
            if (!reference) {
                // A named reference such as "&amp;" or a malformed one is left as it is; only the
                // '&' is stepped over.
                ++i;
                continue;
            }
            if (isScalarValue(reference->codePoint) && !isXmlChar(reference->codePoint)) {
                // Copied at the first replacement, so without one the result stays none. Reading
                // goes on from `text`, never from the copy.
                if (!copy) copy.emplace(text);
                // "0…09" is U+0009 in either base, whatever the number of digits.
                const std::size_t last = i + reference->length - 2;
                // `last` is the final digit, just before the ';'. For "&#x1F;" at 0 the digits are
                // at 3 and 4, giving "&#x09;"; "&#1;" becomes "&#9;".
                for (std::size_t d = i + reference->digitsBegin; d < last; ++d) (*copy)[d] = '0';
                (*copy)[last] = '9';
            }
            i += reference->length;
        } else {
            ++i;
        }
    }
    return copy;
}

// Does not check its argument: a surrogate would be encoded as three bytes, so callers test
// isScalarValue first where it matters. U+20AC takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t codePoint) {
    const auto byte = [](char32_t bits) { return static_cast<char>(static_cast<unsigned char>(bits)); };
    char bytes[4];
    std::size_t length = 0;
    if (codePoint < 0x80) {
        bytes[length++] = byte(codePoint);
    } else if (codePoint < 0x800) {
        bytes[length++] = byte(0xC0 | (codePoint >> 6));
        bytes[length++] = byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        bytes[length++] = byte(0xE0 | (codePoint >> 12));
        bytes[length++] = byte(0x80 | ((codePoint >> 6) & 0x3F));
        bytes[length++] = byte(0x80 | (codePoint & 0x3F));
    } else {
        bytes[length++] = byte(0xF0 | (codePoint >> 18));
        bytes[length++] = byte(0x80 | ((codePoint >> 12) & 0x3F));
        bytes[length++] = byte(0x80 | ((codePoint >> 6) & 0x3F));
        bytes[length++] = byte(0x80 | (codePoint & 0x3F));
    }
    out.append(bytes, length);
}

}  // namespace engine::xml
