#pragma once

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

// A start tag while its handler runs. Its offsets are asked of the parser only when wanted (most
// handlers need them for few elements), so they can only be asked during the handler call.
class StartTag {
public:
    StartTag(const char* tagName, const char* const* tagAttributes, XML_ParserStruct* parser)
        : name(tagName), attributes(tagAttributes), parser_(parser) {}

    const char* name;                 // NUL-terminated, as the parser gives it
    const char* const* attributes;    // name, value, name, value, ..., nullptr

    std::size_t offset() const;        // of the tag's '<'
    std::size_t contentBegin() const;  // just past the tag

private:
    XML_ParserStruct* parser_;
};

// An end tag while its handler runs; for an empty-element tag it stands where that tag ends.
class EndTag {
public:
    explicit EndTag(XML_ParserStruct* parser) : parser_(parser) {}

    // The offset of the end tag, or the start tag's contentBegin for an empty-element tag.
    std::size_t contentEnd() const;

private:
    XML_ParserStruct* parser_;
};

// Receives the element structure; returning a failure stops the parse with it.
class ContentHandler {
public:
    virtual ~ContentHandler() = default;
    virtual std::optional<Failure> startElement(const StartTag& tag) = 0;
    virtual std::optional<Failure> endElement(const EndTag& tag) = 0;
};

// Whether a parser-given name equals `expected`; stops at the first differing character.
inline bool nameEquals(const char* name, std::string_view expected) {
    for (const char c : expected) {
        if (*name != c) return false;
        ++name;
    }
    return *name == '\0';
}

// Parses a whole document strictly: well-formed XML 1.0 with namespaces, UTF-8 only, no DTD or
// external entity ever loaded, character references to any scalar value accepted in content, and
// no reference in content to an entity other than the five predefined ones (declared entities are
// never expanded there, which also keeps entity expansion from blowing up). Text is not reported:
// handlers take it from the raw bytes with decodeContent().
std::optional<ParseError> parseXml(std::string_view text, ContentHandler& handler, Doctype doctype = Doctype::allowed);

// The same checks with no structure to build.
std::optional<ParseError> checkXml(std::string_view text);

}  // namespace engine::xml
