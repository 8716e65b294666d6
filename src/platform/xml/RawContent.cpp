#include "platform/xml/RawContent.h"

#include "platform/xml/CharacterReferences.h"

#include <array>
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

// A plain loop: find_first_of with a set of characters searches the set once per character.
std::size_t findMarkup(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '&' || text[i] == '<') return i;
    }
    return std::string_view::npos;
}

}  // namespace

bool decodeContent(std::string_view raw, std::string& out, ContentFailure& failure) {
    if (findMarkup(raw, 0) == std::string_view::npos) {
        out.assign(raw);
        return true;
    }
    out.clear();
    out.reserve(raw.size());
    std::size_t i = 0;
    while (i < raw.size()) {
        const std::size_t markup = findMarkup(raw, i);
        if (markup == std::string_view::npos) {
            out.append(raw.substr(i));
            break;
        }
        out.append(raw.substr(i, markup - i));
        i = markup;
        const std::string_view rest = raw.substr(i);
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
            if (entity == nullptr) return failAt(failure, i, "reference to an entity other than the five predefined ones");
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
    }
    return true;
}

}  // namespace engine::xml
