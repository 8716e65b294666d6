/*
 * Builds an element tree from a text and later decodes character content straight from the stored
 * bytes. The document's constructor hands a local builder to parseXml; start tags push elements
 * onto a stack of open ones, and end tags pop them and close their content range. Elements hold
 * byte offsets into the document's own text, so content and hasText only make sense for elements
 * of that same document. A failed parse leaves no tree, just the error.
 */
#include "platform/xml/XmlTree.h"

#include <algorithm>
#include <utility>

#include "platform/xml/RawContent.h"
#include "platform/xml/TextPosition.h"

namespace engine::xml {

namespace {

// Start tags come in document order, so positions are counted on from the previous one.
class PositionCounter {
 public:
  explicit PositionCounter(std::string_view text) : text_(text) {}

  TextPosition at(std::size_t offset) {
    // An offset behind the last one is counted from the start of the text and leaves the running
    // position untouched.
    if (offset < offset_) return positionAt(text_, offset);
    const TextPosition step = positionAt(text_.substr(offset_), offset - offset_);
    // The step is relative, with 1:1 standing for the previous offset: from 3:5, a step of 1:5
    // gives 3:9, while a step of 3:2 crosses two line ends and gives 5:2.
    if (step.line == 1) {
      position_.column += step.column - 1;
    } else {
      position_.line += step.line - 1;
      position_.column = step.column;
    }
    offset_ = offset;
    return position_;
  }

  void reset() { *this = PositionCounter(text_); }

 private:
  std::string_view text_;
  std::size_t offset_ = 0;
  TextPosition position_;
};

class TreeBuilder {
 public:
  TreeBuilder(std::string_view text, TreeRules rules) : positions_(text), rules_(rules) {}

  std::optional<Failure> startElement(const StartTag& tag) {
    if (open_.size() + skipped_ >= kDeepestElement || skipped_ > 0) {
      if (rules_.tooDeep == TreeRules::TooDeep::refused) {
        return Failure{"elements nest deeper than " + std::to_string(kDeepestElement) + " levels", tag.offset()};
      }
      // Skipped levels are counted so that their end tags do not close an element of the tree;
      // with 64 elements open, the 65th level is the first one skipped.
      ++skipped_;
      return std::nullopt;
    }
    Element element;
    element.name = tag.name;
    for (const char* const* attribute = tag.attributes; *attribute != nullptr; attribute += 2) {
      element.attributes.emplace_back(attribute[0], attribute[1]);
    }
    const std::size_t offset = tag.offset();
    const TextPosition position = positions_.at(offset);
    element.line = position.line;
    element.column = position.column;
    element.start = offset;
    element.contentBegin = tag.contentBegin();
    element.contentEnd = element.contentBegin;
    if (open_.empty()) {
      root_ = std::make_unique<Element>(std::move(element));
      open_.push_back(root_.get());
    } else {
      // Only the innermost open element gains children, so the pointers to the open ones stay valid.
      auto& siblings = open_.back()->children;
      siblings.push_back(std::move(element));
      open_.push_back(&siblings.back());
    }
    return std::nullopt;
  }

  std::optional<Failure> endElement(const EndTag& tag) {
    if (skipped_ > 0) {
      --skipped_;
      return std::nullopt;
    }
    if (open_.empty()) return std::nullopt;
    open_.back()->contentEnd = tag.contentEnd();
    open_.pop_back();
    return std::nullopt;
  }

  void restart() {
    positions_.reset();
    root_.reset();
    // These pointers lead into the tree just dropped, and the second pass reports the document
    // from its first tag again.
    open_.clear();
    skipped_ = 0;
  }

  std::unique_ptr<Element> take() { return std::move(root_); }

 private:
  PositionCounter positions_;
  TreeRules rules_;
  std::unique_ptr<Element> root_;
  std::vector<Element*> open_;
  std::size_t skipped_ = 0;
};

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

const std::string* Element::attribute(std::string_view key) const {
  for (const auto& [attributeName, value] : attributes) {
    if (attributeName == key) return &value;
  }
  return nullptr;
}

Document::Document(std::string text, TreeRules rules) : text_(std::move(text)) {
  // The builder views the member, not the parameter, which has already been moved from.
  TreeBuilder builder(text_, rules);
  error_ = parseXml(text_, builder, rules.doctype);
  if (!error_) root_ = builder.take();
}

std::optional<std::string> Document::content(const Element* element) const {
  if (element == nullptr) return std::nullopt;
  if (element->contentEnd <= element->contentBegin) return std::string();
  const std::string_view raw =
      std::string_view(text_).substr(element->contentBegin, element->contentEnd - element->contentBegin);
  std::string out;
  ContentFailure failure;
  if (!decodeContent(raw, out, failure)) return std::nullopt;
  return out;
}

bool Document::hasText(const Element& element) const {
  const std::string_view text(text_);
  // The stretches between the children; a child ends just past its end tag's '>'.
  const auto stretchHasText = [&](std::size_t from, std::size_t to) {
    if (to <= from) return false;
    std::string decoded;
    ContentFailure failure;
    if (!decodeContent(text.substr(from, to - from), decoded, failure)) return true;
    return std::any_of(decoded.begin(), decoded.end(), [](char c) { return !isXmlSpace(c); });
  };
  std::size_t from = element.contentBegin;
  for (const Element& child : element.children) {
    if (stretchHasText(from, child.start)) return true;
    // An empty range occurs both for an empty-element tag, which already ends there, and for a
    // start tag directly followed by its end tag, which must still be stepped over. With a
    // four-byte end tag at 6, the '>' is found at 9 and the next stretch starts at 10.
    from = child.contentEnd == child.contentBegin && text.substr(0, child.contentBegin).ends_with("/>")
               ? child.contentBegin
               : std::min(text.find('>', child.contentEnd), text.size() - 1) + 1;
  }
  return stretchHasText(from, element.contentEnd);
}

}  // namespace engine::xml
