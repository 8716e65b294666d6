#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The parser's own state, seen here only through a pointer.
struct XML_ParserStruct;

namespace engine::xml {

// Element and attribute names come as "local" when in no namespace and as
// "namespace-name|local" otherwise, so a namespaced name never equals a plain one.
inline constexpr char namespaceSeparator = '|';

// Why a text is not read, and where: line and column are 1-based and count characters as the
// parser does (a CR LF pair ends one line); both are 0 when the failure has no place in the text.
struct ParseError {
    std::string message;
    int line = 0;
    int column = 0;
    // Refused by a rule of this layer or of the handler (an encoding, an entity, a declaration,
    // a depth, an element out of place) rather than not well-formed XML.
    bool refused = false;
};

// What to tell an author: the message, led by "not well-formed XML: " when that is what it is.
std::string describe(const ParseError& error);

// A document type declaration is part of XML and documents may carry one (its entities are never
// expanded in content); the engine's own data files have no use for one and refuse it, so that no
// declared default or entity can slip into their attributes.
enum class Doctype { allowed, refused };

struct Failure {
    std::string message;
    std::size_t offset = 0;  // byte offset in the document
};

namespace detail {

using StartCallback = void (*)(void* state, const char* name, const char** attributes);
using EndCallback = void (*)(void* state, const char* name);
using TextCallback = void (*)(void* state, const char* piece, int length);
using RestartCallback = void (*)(void* handler);

// What one parse keeps between the parser's callbacks; the parser's user data.
struct ParseState {
    std::string_view text;  // as the caller gave it
    XML_ParserStruct* parser = nullptr;
    void* handler = nullptr;
    std::optional<Failure> failure;
    std::size_t depth = 0;
    std::size_t textDepth = 0;  // of the element whose text is reported; 0 when none is
    bool legalised = false;     // the parser reads a copy with references rewritten
    char restored[4] = {};      // a one-character piece as the text holds it
};

std::size_t currentOffset(XML_ParserStruct* parser);
std::size_t currentLength(XML_ParserStruct* parser);
// Kept out of the element callbacks, which then need no stack frame of their own.
[[gnu::noinline]] void stopWith(ParseState& state, std::optional<Failure>& failure);
// A piece of one character may not be what the text holds there: the parser turns every line
// end into a line feed and reads the rewritten references of a legalised copy.
std::string_view restoredPiece(ParseState& state, std::string_view piece);

struct Callbacks {
    StartCallback start;
    EndCallback end;
    TextCallback text;  // none for a handler that takes no text
    RestartCallback restart;
};

std::optional<ParseError> parse(ParseState& state, Doctype doctype, const Callbacks& callbacks);

}  // namespace detail

// A start tag while its handler runs. Its offsets are asked of the parser only when wanted (most
// handlers need them for few elements), so they can only be asked during the handler call.
class StartTag {
public:
    StartTag(const char* tagName, const char* const* tagAttributes, detail::ParseState& state)
        : name(tagName), attributes(tagAttributes), state_(state) {}

    const char* name;                 // NUL-terminated, as the parser gives it
    const char* const* attributes;    // name, value, name, value, ..., nullptr

    std::size_t offset() const { return detail::currentOffset(state_.parser); }  // of the tag's '<'
    std::size_t contentBegin() const { return offset() + detail::currentLength(state_.parser); }  // past the tag

    // From here to the end of this element, its character content goes to the handler's text():
    // references resolved, CDATA sections as they are, comments and processing instructions
    // dropped, line ends exactly as stored, in pieces that join to the whole content. For a
    // handler that takes no text this does nothing.
    void reportText() const {
        if (state_.textDepth == 0) state_.textDepth = state_.depth;
    }

private:
    detail::ParseState& state_;
};

// An end tag while its handler runs; for an empty-element tag it stands where that tag ends.
class EndTag {
public:
    explicit EndTag(XML_ParserStruct* parser) : parser_(parser) {}

    // The offset of the end tag, or the start tag's contentBegin for an empty-element tag.
    std::size_t contentEnd() const { return detail::currentOffset(parser_); }

private:
    XML_ParserStruct* parser_;
};

// Receives the element structure; returning a failure stops the parse with it. A document whose
// content refers to a character that XML itself refuses is parsed twice (most have none, and
// looking for them first costs every document), so a handler can be told to start over.
template <class H>
concept ContentHandler = requires(H& handler, const StartTag& start, const EndTag& end) {
    { handler.startElement(start) } -> std::same_as<std::optional<Failure>>;
    { handler.endElement(end) } -> std::same_as<std::optional<Failure>>;
    handler.restart();
};

// A handler that takes the text of the elements it asks for (StartTag::reportText).
template <class H>
concept TextHandler = requires(H& handler, std::string_view piece) { handler.text(piece); };

// Whether a parser-given name equals `expected`; stops at the first differing character.
inline bool nameEquals(const char* name, std::string_view expected) {
    for (const char c : expected) {
        if (*name != c) return false;
        ++name;
    }
    return *name == '\0';
}

namespace detail {

// The parser calls the handler's own functions through these, with no virtual layer between.
template <class H>
void onStartElement(void* data, const char* name, const char** attributes) {
    auto& state = *static_cast<ParseState*>(data);
    if (state.failure) return;
    ++state.depth;
    std::optional<Failure> failure = static_cast<H*>(state.handler)->startElement(StartTag(name, attributes, state));
    if (failure) [[unlikely]] stopWith(state, failure);
}

template <class H>
void onEndElement(void* data, const char*) {
    auto& state = *static_cast<ParseState*>(data);
    if (state.failure) return;
    if (state.depth == state.textDepth) state.textDepth = 0;
    --state.depth;
    std::optional<Failure> failure = static_cast<H*>(state.handler)->endElement(EndTag(state.parser));
    if (failure) [[unlikely]] stopWith(state, failure);
}

template <class H>
void onText(void* data, const char* piece, int length) {
    auto& state = *static_cast<ParseState*>(data);
    if (state.textDepth == 0 || state.failure) return;
    std::string_view text(piece, static_cast<std::size_t>(length));
    if (length == 1 && (*piece == '\n' || (*piece == '\t' && state.legalised))) [[unlikely]] {
        text = restoredPiece(state, text);
    }
    static_cast<H*>(state.handler)->text(text);
}

template <class H>
void restart(void* handler) {
    static_cast<H*>(handler)->restart();
}

template <class H>
constexpr Callbacks callbacksFor() {
    if constexpr (TextHandler<H>) {
        return Callbacks{&onStartElement<H>, &onEndElement<H>, &onText<H>, &restart<H>};
    } else {
        return Callbacks{&onStartElement<H>, &onEndElement<H>, nullptr, &restart<H>};
    }
}

}  // namespace detail

// Parses a whole document strictly: well-formed XML 1.0 with namespaces, UTF-8 only, no DTD or
// external entity ever loaded, character references to any scalar value accepted in content, and
// no reference in content to an entity other than the five predefined ones (declared entities are
// never expanded there, which also keeps entity expansion from blowing up). Text is reported only
// for the elements that ask for it; handlers may also take it from the raw bytes with
// decodeContent().
template <ContentHandler H>
std::optional<ParseError> parseXml(std::string_view text, H& handler, Doctype doctype = Doctype::allowed) {
    static constexpr detail::Callbacks callbacks = detail::callbacksFor<H>();
    detail::ParseState state;
    state.text = text;
    state.handler = &handler;
    return detail::parse(state, doctype, callbacks);
}

// The same checks with no structure to build.
std::optional<ParseError> checkXml(std::string_view text);

}  // namespace engine::xml
