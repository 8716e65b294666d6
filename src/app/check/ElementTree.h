#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/DocumentReader.h"
#include "documents/ReadError.h"

namespace guide::check {

// An element of a document with where it starts, so that every finding can point at it. Text is
// not copied: it is decoded from the document's bytes when asked for, by the reader's own rules.
struct Element {
  std::string name;  // "namespace|local" for a namespaced element, as the reader sees it
  int line = 0;
  int column = 0;
  std::size_t contentBegin = 0;
  std::size_t contentEnd = 0;
  bool nil = false;  // marked xsi:nil="true"
  std::vector<Element> children;
};

// A document's text and its element tree, or why the text is not well-formed XML.
class ParsedDocument {
 public:
  explicit ParsedDocument(std::string text);

  const std::string& text() const { return text_; }
  const Element* root() const { return root_.get(); }
  const std::optional<Assets::Scripts::Entities::ReadError>& xmlError() const { return xmlError_; }

  // The character content of a text element, or none when there is no element or its content
  // does not decode (the reader then fails the whole document, which is reported on its own).
  std::optional<std::string> content(const Element* element) const;

 private:
  std::string text_;
  std::unique_ptr<Element> root_;
  std::optional<Assets::Scripts::Entities::ReadError> xmlError_;
};

// What to tell an author about a text that is not well-formed.
std::string notWellFormedMessage(const Assets::Scripts::Entities::ReadError& error);

// The reader refuses documents nested deeper; deeper elements are left out of the tree, so that
// no input can make walking or dropping the tree recurse without bound.
inline constexpr std::size_t kDeepestElement = Assets::Scripts::Entities::kDeepestNesting;

}  // namespace guide::check
