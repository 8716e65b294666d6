#include "platform/xml/RawContent.h"

#include "platform/xml/CharacterReferences.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace engine::xml {

namespace {

struct PredefinedEntity {
    std::string_view reference;
    char character;
};

constexpr std::array<PredefinedEntity, 5> predefinedEntities{{
    {"&lt;", '<'},
    {"&gt;", '>'},
    {"&amp;", '&'},
    {"&apos;", '\''},
    {"&quot;", '"'},
}};

const PredefinedEntity* predefinedEntityAt(std::string_view text) {
    for (const PredefinedEntity& entity : predefinedEntities) {
        if (text.size() >= entity.reference.size() && text[1] == entity.reference[1] && text.starts_with(entity.reference)) {
            return &entity;
        }
    }
    return nullptr;
}

bool failAt(ContentFailure& failure, std::size_t offset, std::string message) {
    failure.offset = offset;
    failure.message = std::move(message);
    return false;
}

constexpr std::uint64_t everyByte = 0x0101010101010101u;

// The bytes of the word that are '&' or '<' (the lowest marked one is exact: marks above it may
// be false, which the callers never look at).
constexpr std::uint64_t markupBytes(std::uint64_t word) {
    constexpr std::uint64_t highBits = everyByte * 0x80;
    const auto zeroBytes = [](std::uint64_t w) { return (w - everyByte) & ~w & highBits; };
    return zeroBytes(word ^ (everyByte * '&')) | zeroBytes(word ^ (everyByte * '<'));
}

std::uint64_t wordAt(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Index in its word of the first marked byte.
std::size_t firstMarked(std::uint64_t marks) {
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
    } else {
        return static_cast<std::size_t>(std::countl_zero(marks)) / 8;
    }
}

// Texts seldom hold markup: eight bytes are tested at a time, the last eight overlapping those
// already tested (a library search costs more per call than it saves on texts this short). Inlined:
// for most texts this is one word.
[[gnu::always_inline]] inline std::size_t findMarkup(std::string_view text, std::size_t from) {
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t i = from;
    for (; i + 8 <= size; i += 8) {
        if (const std::uint64_t marks = markupBytes(wordAt(data + i))) return i + firstMarked(marks);
    }
    if (i == size) return std::string_view::npos;
    if (size - from >= 8) {
        const std::uint64_t marks = markupBytes(wordAt(data + size - 8));
        return marks != 0 ? size - 8 + firstMarked(marks) : std::string_view::npos;
    }
    for (; i < size; ++i) {
        if (data[i] == '&' || data[i] == '<') return i;
    }
    return std::string_view::npos;
}

}  // namespace

bool decodeContent(std::string_view text, std::string& out, ContentFailure& failure) {
    std::size_t markup = findMarkup(text, 0);
    // No room reserved up front: most texts with a reference are short and, decoded, fit in the
    // string's own buffer.
    out.assign(text.substr(0, markup));
    while (markup != std::string_view::npos) {
        std::size_t i = markup;
        const std::string_view rest = text.substr(i);
        const char next = rest.size() > 1 ? rest[1] : '\0';
        if (rest.front() == '&' && next == '#') {
            const auto reference = parseCharacterReference(rest);
            if (!reference) return failAt(failure, i, "malformed character reference");
            if (!isScalarValue(reference->codePoint)) {
                return failAt(failure, i, "character reference to a surrogate or beyond U+10FFFF");
            }
            appendUtf8(out, reference->codePoint);
            i += reference->length;
        } else if (rest.front() == '&') {
            const PredefinedEntity* entity = predefinedEntityAt(rest);
            if (entity == nullptr) {
                return failAt(failure, i, "reference to an entity other than the five predefined ones");
            }
            out.push_back(entity->character);
            i += entity->reference.size();
        } else if (next == '!' && rest.starts_with("<![CDATA[")) {
            const std::size_t end = rest.find("]]>", 9);
            if (end == std::string_view::npos) return failAt(failure, i, "unterminated CDATA section");
            out.append(rest.substr(9, end - 9));
            i += end + 3;
        } else if (next == '!' && rest.starts_with("<!--")) {
            const std::size_t end = rest.find("-->", 4);
            if (end == std::string_view::npos) return failAt(failure, i, "unterminated comment");
            i += end + 3;
        } else if (next == '?') {
            const std::size_t end = rest.find("?>", 2);
            if (end == std::string_view::npos) return failAt(failure, i, "unterminated processing instruction");
            i += end + 2;
        } else {
            return failAt(failure, i, "element inside a text");
        }
        markup = findMarkup(text, i);
        out.append(text.substr(i, markup - i));  // up to the end when there is no more markup
    }
    return true;
}

}  // namespace engine::xml
