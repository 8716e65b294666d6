#include "platform/xml/XmlParser.h"

#include "platform/xml/CharacterReferences.h"
#include "platform/xml/TextPosition.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <utility>

namespace engine::xml {

namespace {

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};
using ParserHandle = std::unique_ptr<XML_ParserStruct, ParserDeleter>;

struct ParseState {
    std::string_view text;
    XML_Parser parser = nullptr;
    ContentHandler* handler = nullptr;
    std::optional<Failure> failure;
    std::size_t depth = 0;
};

std::size_t currentOffset(XML_Parser parser) {
    return static_cast<std::size_t>(std::max<XML_Index>(0, XML_GetCurrentByteIndex(parser)));
}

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

// Kept out of the element handlers, which then need no stack frame of their own.
[[gnu::noinline]] void stopWith(ParseState& state, std::optional<Failure>& failure) {
    stop(state, std::move(*failure));
    failure.reset();
}

void XMLCALL onStartElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& state = *static_cast<ParseState*>(data);
    if (state.failure) return;
    ++state.depth;
    std::optional<Failure> failure = state.handler->startElement(StartTag(name, attributes, state.parser));
    if (failure) [[unlikely]] stopWith(state, failure);
}

void XMLCALL onEndElement(void* data, const XML_Char*) {
    auto& state = *static_cast<ParseState*>(data);
    if (state.failure) return;
    --state.depth;
    std::optional<Failure> failure = state.handler->endElement(EndTag(state.parser));
    if (failure) [[unlikely]] stopWith(state, failure);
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

class NoStructure final : public ContentHandler {
public:
    std::optional<Failure> startElement(const StartTag&) override { return std::nullopt; }
    std::optional<Failure> endElement(const EndTag&) override { return std::nullopt; }
};

}  // namespace

std::size_t StartTag::offset() const {
    return currentOffset(parser_);
}

std::size_t StartTag::contentBegin() const {
    return offset() + static_cast<std::size_t>(std::max(0, XML_GetCurrentByteCount(parser_)));
}

std::size_t EndTag::contentEnd() const {
    return currentOffset(parser_);
}

std::string describe(const ParseError& error) {
    if (error.refused || error.message.starts_with("not well-formed")) return error.message;
    return "not well-formed XML: " + error.message;
}

std::optional<ParseError> parseXml(std::string_view text, ContentHandler& handler, Doctype doctype) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return ParseError{"document too large", 0, 0, true};
    if (startsLikeUtf16(text)) return ParseError{"document is UTF-16; only UTF-8 is read", 1, 1, true};

    // The caller's encoding name overrides any declaration in the document: bytes are UTF-8.
    ParserHandle parser(XML_ParserCreateNS("UTF-8", namespaceSeparator));
    if (!parser) return ParseError{"out of memory", 0, 0, true};
    ParseState state;
    state.text = text;
    state.parser = parser.get();
    state.handler = &handler;
    XML_SetUserData(parser.get(), &state);
    XML_SetElementHandler(parser.get(), onStartElement, onEndElement);
    XML_SetEntityDeclHandler(parser.get(), onEntityDeclaration);
    XML_SetSkippedEntityHandler(parser.get(), onSkippedEntity);
    XML_SetXmlDeclHandler(parser.get(), onXmlDeclaration);
    if (doctype == Doctype::refused) XML_SetStartDoctypeDeclHandler(parser.get(), onDoctype);
    // No external entity reference handler is set: nothing outside the text is ever opened.
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);

    const std::optional<std::string> legalised = legaliseContentReferences(text);
    const std::string_view parsed = legalised ? std::string_view(*legalised) : text;
    const XML_Status status = XML_Parse(parser.get(), parsed.data(), static_cast<int>(parsed.size()), XML_TRUE);

    if (state.failure) {
        const TextPosition position = positionAt(text, state.failure->offset);
        return ParseError{std::move(state.failure->message), position.line, position.column, true};
    }
    if (status != XML_STATUS_OK) {
        const XML_LChar* message = XML_ErrorString(XML_GetErrorCode(parser.get()));
        return ParseError{message != nullptr ? message : "not well-formed",
                         clampToInt(XML_GetErrorLineNumber(parser.get())),
                         oneBasedColumn(XML_GetErrorColumnNumber(parser.get()))};
    }
    return std::nullopt;
}

std::optional<ParseError> checkXml(std::string_view text) {
    NoStructure handler;
    return parseXml(text, handler);
}

}  // namespace engine::xml
