#include "platform/xml/XmlParser.h"

#include "platform/xml/CharacterReferences.h"
#include "platform/xml/TextPosition.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine::xml {

namespace {

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};
using ParserHandle = std::unique_ptr<XML_ParserStruct, ParserDeleter>;

using detail::currentOffset;
using detail::ParseState;

static_assert(std::is_same_v<XML_StartElementHandler, detail::StartCallback> &&
              std::is_same_v<XML_EndElementHandler, detail::EndCallback> &&
              std::is_same_v<XML_CharacterDataHandler, detail::TextCallback>);

void stop(ParseState& state, Failure failure) {
    if (!state.failure) state.failure = std::move(failure);
    XML_StopParser(state.parser, XML_FALSE);
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

bool isPredefinedEntityReference(std::string_view reference) {
    constexpr std::array<std::string_view, 5> names{"&lt;", "&gt;", "&amp;", "&apos;", "&quot;"};
    return std::find(names.begin(), names.end(), reference) != names.end();
}

Failure entityReferenceFailure(std::string_view name, std::size_t offset) {
    return Failure{"reference to entity \"" + std::string(name) + "\": only the five predefined entities can be used",
                   offset};
}

// Installed only once the document declares a general entity (a default handler costs every
// document some speed). From then on everything without a handler of its own comes here, among it
// every entity reference in content, unexpanded: a reference to a declared or external entity
// would bring in text or markup that the raw bytes do not hold, so it fails the read instead.
void XMLCALL onDefault(void* data, const XML_Char* text, int length) {
    auto& state = *static_cast<ParseState*>(data);
    if (state.failure || state.depth == 0 || length < 2 || text[0] != '&' || text[1] == '#') return;
    const std::string_view reference(text, static_cast<std::size_t>(length));
    if (isPredefinedEntityReference(reference)) return;
    stop(state, entityReferenceFailure(reference.substr(1, reference.size() - 2), currentOffset(state.parser)));
}

// Setting a default handler this way (not the Expand variant) stops expat from expanding internal
// entities in content, so their references reach onDefault. Declarations come before the root
// element, so no reference can come before the handler.
void XMLCALL onEntityDeclaration(void* data, const XML_Char*, int isParameterEntity, const XML_Char*, int,
                                 const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
    auto& state = *static_cast<ParseState*>(data);
    if (isParameterEntity == 0) XML_SetDefaultHandler(state.parser, onDefault);
}

// A reference to an entity that may be declared in an unread external subset.
void XMLCALL onSkippedEntity(void* data, const XML_Char* name, int isParameterEntity) {
    auto& state = *static_cast<ParseState*>(data);
    if (state.failure || isParameterEntity != 0) return;
    stop(state, entityReferenceFailure(name, currentOffset(state.parser)));
}

// Expat reports the declaration once it has read its name; the failure points at its start.
void XMLCALL onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    auto& state = *static_cast<ParseState*>(data);
    const std::size_t at = state.text.rfind("<!DOCTYPE", currentOffset(state.parser));
    stop(state, Failure{"a document type declaration is not allowed here",
                        at != std::string_view::npos ? at : currentOffset(state.parser)});
}

void XMLCALL onXmlDeclaration(void* data, const XML_Char*, const XML_Char* encoding, int) {
    auto& state = *static_cast<ParseState*>(data);
    if (encoding != nullptr && !equalsIgnoringAsciiCase(encoding, "UTF-8")) {
        stop(state, Failure{"document declares encoding \"" + std::string(encoding) + "\"; only UTF-8 is read",
                            currentOffset(state.parser)});
    }
}

// Expat recognises UTF-16 by its first two bytes even when told the text is UTF-8; such a text
// would then be parsed as UTF-16 while its content is taken from the bytes as UTF-8.
bool startsLikeUtf16(std::string_view text) {
    if (text.size() < 2) return false;
    const auto first = static_cast<unsigned char>(text[0]);
    const auto second = static_cast<unsigned char>(text[1]);
    return (first == 0xFE && second == 0xFF) || (first == 0xFF && second == 0xFE) || (first == 0x00 && second == 0x3C) ||
           (first == 0x3C && second == 0x00);
}

int clampToInt(XML_Size value) {
    return value > static_cast<XML_Size>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

// Expat counts columns from 0.
int oneBasedColumn(XML_Size column) {
    return column >= static_cast<XML_Size>(INT_MAX) ? INT_MAX : static_cast<int>(column) + 1;
}

class NoStructure {
public:
    std::optional<Failure> startElement(const StartTag&) { return std::nullopt; }
    std::optional<Failure> endElement(const EndTag&) { return std::nullopt; }
    void restart() {}
};

struct Outcome {
    XML_Status status = XML_STATUS_OK;
    XML_Error code = XML_ERROR_NONE;
    int line = 0;
    int column = 0;
};

// None when no parser could be made.
std::optional<Outcome> parseOnce(ParseState& state, std::string_view parsed, Doctype doctype, const detail::Callbacks& callbacks) {
    // The caller's encoding name overrides any declaration in the document: bytes are UTF-8.
    ParserHandle parser(XML_ParserCreateNS("UTF-8", namespaceSeparator));
    if (!parser) return std::nullopt;
    state.parser = parser.get();
    XML_SetUserData(parser.get(), &state);
    XML_SetElementHandler(parser.get(), callbacks.start, callbacks.end);
    if (callbacks.text != nullptr) XML_SetCharacterDataHandler(parser.get(), callbacks.text);
    XML_SetEntityDeclHandler(parser.get(), onEntityDeclaration);
    XML_SetSkippedEntityHandler(parser.get(), onSkippedEntity);
    XML_SetXmlDeclHandler(parser.get(), onXmlDeclaration);
    if (doctype == Doctype::refused) XML_SetStartDoctypeDeclHandler(parser.get(), onDoctype);
    // No external entity reference handler is set: nothing outside the text is ever opened.
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    Outcome outcome;
    outcome.status = XML_Parse(parser.get(), parsed.data(), static_cast<int>(parsed.size()), XML_TRUE);
    if (outcome.status != XML_STATUS_OK) {
        outcome.code = XML_GetErrorCode(parser.get());
        outcome.line = clampToInt(XML_GetErrorLineNumber(parser.get()));
        outcome.column = oneBasedColumn(XML_GetErrorColumnNumber(parser.get()));
    }
    state.parser = nullptr;
    return outcome;
}

}  // namespace

namespace detail {

std::size_t currentOffset(XML_ParserStruct* parser) {
    return static_cast<std::size_t>(std::max<XML_Index>(0, XML_GetCurrentByteIndex(parser)));
}

std::size_t currentLength(XML_ParserStruct* parser) {
    return static_cast<std::size_t>(std::max(0, XML_GetCurrentByteCount(parser)));
}

void stopWith(ParseState& state, std::optional<Failure>& failure) {
    stop(state, std::move(*failure));
    failure.reset();
}

std::string_view restoredPiece(ParseState& state, std::string_view piece) {
    const std::size_t at = currentOffset(state.parser);
    const std::string_view stored = state.text.substr(std::min(at, state.text.size()));
    if (stored.starts_with('&')) {
        if (!state.legalised) return piece;
        // A reference: the copy the parser reads may hold another one in its place.
        const auto reference = parseCharacterReference(stored);
        if (!reference) return piece;
        std::string decoded;
        appendUtf8(decoded, reference->codePoint);
        const std::size_t size = std::min(decoded.size(), sizeof state.restored);
        decoded.copy(state.restored, size);
        return std::string_view(state.restored, size);
    }
    if (piece == "\n") return stored.substr(0, std::min(currentLength(state.parser), stored.size()));
    return piece;
}

std::optional<ParseError> parse(ParseState& state, Doctype doctype, const Callbacks& callbacks) {
    const std::string_view text = state.text;
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return ParseError{"document too large", 0, 0, true};
    if (startsLikeUtf16(text)) return ParseError{"document is UTF-16; only UTF-8 is read", 1, 1, true};

    std::optional<Outcome> outcome = parseOnce(state, text, doctype, callbacks);
    // XML refuses references to some scalar values that documents may hold; the parser then reads
    // a copy in which they are replaced, and the handler starts over.
    std::optional<std::string> legalised;
    if (!state.failure && outcome && outcome->code == XML_ERROR_BAD_CHAR_REF) legalised = legaliseContentReferences(text);
    if (legalised) {
        callbacks.restart(state.handler);
        state.failure.reset();
        state.depth = 0;
        state.textDepth = 0;
        state.legalised = true;
        outcome = parseOnce(state, *legalised, doctype, callbacks);
    }

    if (state.failure) {
        const TextPosition position = positionAt(text, state.failure->offset);
        return ParseError{std::move(state.failure->message), position.line, position.column, true};
    }
    if (!outcome) return ParseError{"out of memory", 0, 0, true};
    if (outcome->status != XML_STATUS_OK) {
        const XML_LChar* message = XML_ErrorString(outcome->code);
        return ParseError{message != nullptr ? message : "not well-formed", outcome->line, outcome->column};
    }
    return std::nullopt;
}

}  // namespace detail

std::string describe(const ParseError& error) {
    if (error.refused || error.message.starts_with("not well-formed")) return error.message;
    return "not well-formed XML: " + error.message;
}

std::optional<ParseError> checkXml(std::string_view text) {
    NoStructure handler;
    return parseXml(text, handler);
}

}  // namespace engine::xml
