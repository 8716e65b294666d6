#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/xml/XmlParser.h"

namespace engine::xml {

// An element with where it starts, so that every finding can point at it. Text is not copied: it
// is decoded from the document's bytes when asked for, so line ends stay exactly as stored.
struct Element {
  std::string name;  // "namespace|local" for a namespaced element
  std::vector<std::pair<std::string, std::string>> attributes;  // as the parser gives them
  int line = 0;
  int column = 0;
  std::size_t start = 0;         // offset of the start tag's '<'
  std::size_t contentBegin = 0;  // just past the start tag
  std::size_t contentEnd = 0;    // at the end tag; contentBegin for an empty-element tag
  std::vector<Element> children;

  const std::string* attribute(std::string_view key) const;
};

// No text a guide holds nests this deep; deeper elements never reach the tree, so that no input
// can make walking or dropping it recurse without bound.
inline constexpr std::size_t kDeepestElement = 64;

struct TreeRules {
  Doctype doctype = Doctype::allowed;
  // Left out: the tree stops at kDeepestElement and the parse goes on. Refused: the text fails
  // at the first element deeper than that.
  enum class TooDeep { leftOut, refused } tooDeep = TooDeep::leftOut;
};

// A text and its element tree, by the one strict parser, or why the text is not read.
class Document {
 public:
  explicit Document(std::string text, TreeRules rules = {});

  const std::string& text() const { return text_; }
  const Element* root() const { return root_.get(); }
  const std::optional<ParseError>& error() const { return error_; }

  // The character content of a text element, or none when there is no element or its content
  // does not decode (it holds an element, or a reference the parser leaves to the reader).
  std::optional<std::string> content(const Element* element) const;

  // Whether character data other than white space stands directly inside the element, beside its
  // children (comments and processing instructions are not character data). Children left out
  // for their depth count as text.
  bool hasText(const Element& element) const;

 private:
  std::string text_;
  std::unique_ptr<Element> root_;
  std::optional<ParseError> error_;
};

}  // namespace engine::xml
