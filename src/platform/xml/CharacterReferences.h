#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::xml {

// A character reference "&#N;" or "&#xH;" found at the start of a text.
struct CharacterReference {
    char32_t codePoint = 0;     // saturates at 0x110000 for references beyond Unicode
    std::size_t length = 0;     // bytes from '&' to ';' inclusive
    std::size_t digitsBegin = 0;  // offset of the first digit
};

// Parses the reference at the start of `text`, which begins with "&#"; none when the syntax is wrong.
std::optional<CharacterReference> parseCharacterReference(std::string_view text);

// A Unicode scalar value: at most U+10FFFF and not a surrogate.
bool isScalarValue(char32_t codePoint);

// The characters XML 1.0 allows in a document.
bool isXmlChar(char32_t codePoint);

// Documents may refer to any scalar value, XML itself only to its Char production. To let the
// parser check everything else, a copy of the text is made in which each reference in element
// content to a scalar value outside Char is replaced by a reference of the same length to a legal
// character; offsets stay the same, and the characters referred to are taken from the original
// bytes. References in tags, comments, CDATA, processing instructions and the document type
// declaration are left alone. None when nothing needs replacing.
std::optional<std::string> legaliseContentReferences(std::string_view text);

// Appends the UTF-8 form of a scalar value.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine::xml
