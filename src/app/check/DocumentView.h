#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "app/check/ElementTree.h"
#include "documents/reading/ClassDescription.h"

namespace guide::check {

namespace Reading = Assets::Scripts::Entities::Reading;

// An element read as a document class: the reader's own tables decide what its children mean, so
// the checks see a document exactly as the reader builds it. Of a once-only element given twice
// the last one counts, as in the reader.
struct Node {
  const Element* element = nullptr;
  const Reading::ClassDescription* description = nullptr;
  explicit operator bool() const { return element != nullptr; }
};

const Reading::FieldDescription* findField(const Reading::ClassDescription& description, std::string_view element);
const Element* lastChildNamed(const Element& parent, std::string_view name);

// A record child ("header", "body"), or none when absent.
Node record(Node node, std::string_view element);
// The items of a repeated list ("tile" in "tilegroup"), in document order.
std::vector<Node> repeated(Node node, std::string_view element);

// A wrapped list ("buttons"): the wrapper and its items, or none when the wrapper is absent.
struct WrappedList {
  const Element* wrapper = nullptr;
  std::vector<Node> items;
};
std::optional<WrappedList> wrapped(Node node, std::string_view element);

// The element of a text or number property, or nullptr when absent.
const Element* value(Node node, std::string_view element);

// A child that the reader skips but whose name is plainly a misspelling of `wanted`, or nullptr.
const Element* misspeltChild(Node node, std::string_view wanted);

}  // namespace guide::check
