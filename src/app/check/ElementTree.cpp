/*
 * Turns a document's text into a tree of elements with their positions and content ranges. The
 * parser calls TreeBuilder for each start and end tag, and a stack of open elements decides where
 * the next one is attached. Elements hold only offsets into the text, so ParsedDocument keeps the
 * text beside the tree and decodes content when it is asked for.
 */
#include "app/check/ElementTree.h"

#include <utility>

#include "documents/reading/Lexical.h"
#include "documents/xml/RawContent.h"
#include "documents/xml/TextPosition.h"
#include "documents/xml/XmlParser.h"

namespace guide::check {

namespace Xml = Assets::Scripts::Entities::Xml;

namespace {

constexpr std::string_view kNilAttribute = "http://www.w3.org/2001/XMLSchema-instance|nil";

bool hasNilMarker(const char* const* attributes) {
  // The attributes are one flat array of name and value pairs ended by a null pointer, hence the
  // step of two.
  for (const char* const* attribute = attributes; *attribute != nullptr; attribute += 2) {
    if (kNilAttribute == attribute[0]) return Assets::Scripts::Entities::Reading::parseBoolean(attribute[1]).value_or(false);
  }
  return false;
}

// Start tags come in document order, so positions are counted on from the previous one.
class PositionCounter {
 public:
  explicit PositionCounter(std::string_view text) : text_(text) {}

  // Counts only the stretch since the last offset, which avoids rescanning the text for each tag.
  // From column 5, a tag 10 characters on in the same line has step column 11 and lands on 5 + 11
  // - 1 = 15; after a line break the step's own column holds. An earlier offset is counted from
  // the start and leaves the state alone.
  Xml::TextPosition at(std::size_t offset) {
    if (offset < offset_) return Xml::positionAt(text_, offset);
    const Xml::TextPosition step = Xml::positionAt(text_.substr(offset_), offset - offset_);
    if (step.line == 1) {
      position_.column += step.column - 1;
    } else {
      position_.line += step.line - 1;
      position_.column = step.column;
    }
    offset_ = offset;
    return position_;
  }

 private:
  std::string_view text_;
  std::size_t offset_ = 0;
  Xml::TextPosition position_;
};

class TreeBuilder final : public Xml::ContentHandler {
 public:
  explicit TreeBuilder(std::string_view text) : positions_(text) {}

  std::optional<Xml::Failure> startElement(const Xml::StartTag& tag) override {
    // Elements nested too deep are counted instead of built. Everything inside a skipped element
    // is skipped too, so endElement can pair the end tags by counting down.
    if (open_.size() + skipped_ >= kDeepestElement || skipped_ > 0) {
      ++skipped_;
      return std::nullopt;
    }
    Element element;
    element.name = tag.name;
    const Xml::TextPosition position = positions_.at(tag.offset);
    element.line = position.line;
    element.column = position.column;
    element.contentBegin = tag.contentBegin;
    // The content is empty until the end tag sets its real end.
    element.contentEnd = tag.contentBegin;
    element.nil = hasNilMarker(tag.attributes);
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

  std::optional<Xml::Failure> endElement(std::size_t contentEnd) override {
    if (skipped_ > 0) {
      --skipped_;
      return std::nullopt;
    }
    if (open_.empty()) return std::nullopt;
    open_.back()->contentEnd = contentEnd;
    open_.pop_back();
    return std::nullopt;
  }

  std::unique_ptr<Element> take() { return std::move(root_); }

 private:
  PositionCounter positions_;
  std::unique_ptr<Element> root_;
  std::vector<Element*> open_;
  std::size_t skipped_ = 0;
};

}  // namespace

ParsedDocument::ParsedDocument(std::string text) : text_(std::move(text)) {
  TreeBuilder builder(text_);
  xmlError_ = Xml::parseXml(text_, builder);
  // After an XML error the partly built tree is dropped with the builder.
  if (!xmlError_) root_ = builder.take();
}

std::optional<std::string> ParsedDocument::content(const Element* element) const {
  if (element == nullptr) return std::nullopt;
  // Empty content gives an empty string; nullopt is kept for a null element or content that cannot
  // be decoded.
  if (element->contentEnd <= element->contentBegin) return std::string();
  const std::string_view raw = std::string_view(text_).substr(element->contentBegin, element->contentEnd - element->contentBegin);
  std::string out;
  Xml::ContentFailure failure;
  if (!Xml::decodeContent(raw, out, failure)) return std::nullopt;
  return out;
}

std::string notWellFormedMessage(const Assets::Scripts::Entities::ReadError& error) {
  if (error.message.starts_with("not well-formed")) return error.message;
  return "not well-formed XML: " + error.message;
}

}  // namespace guide::check
