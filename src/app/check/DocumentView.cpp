/*
 * Answers questions about an element through its class description: a child counts only if the
 * description has a field for it, and for records and lists only if that field is of the matching
 * kind. Each lookup takes an empty Node and gives an empty result, so calls can be chained without
 * tests between them. The nodes returned point into the element tree and the descriptions, which
 * must outlive them.
 */
#include "app/check/DocumentView.h"

#include "app/check/NameSuggestion.h"

namespace guide::check {

const Reading::FieldDescription* findField(const Reading::ClassDescription& description, std::string_view element) {
  for (const auto& field : description.fields) {
    if (field.element == element) return &field;
  }
  return nullptr;
}

// Searches on after a match, so that of several children with the same name the last is returned.
const Element* lastChildNamed(const Element& parent, std::string_view name) {
  const Element* found = nullptr;
  for (const auto& child : parent.children) {
    if (child.name == name) found = &child;
  }
  return found;
}

Node record(Node node, std::string_view element) {
  if (!node) return {};
  const auto* field = findField(*node.description, element);
  if (field == nullptr || field->kind != Reading::ValueKind::Record) return {};
  const Element* child = lastChildNamed(*node.element, element);
  if (child == nullptr) return {};
  return Node{child, field->itemClass};
}

std::vector<Node> repeated(Node node, std::string_view element) {
  std::vector<Node> out;
  if (!node) return out;
  const auto* field = findField(*node.description, element);
  if (field == nullptr || field->kind != Reading::ValueKind::RepeatedList) return out;
  for (const auto& child : node.element->children) {
    if (child.name == element) out.push_back(Node{&child, field->itemClass});
  }
  return out;
}

std::optional<WrappedList> wrapped(Node node, std::string_view element) {
  if (!node) return std::nullopt;
  const auto* field = findField(*node.description, element);
  if (field == nullptr || field->kind != Reading::ValueKind::WrappedList) return std::nullopt;
  const Element* wrapper = lastChildNamed(*node.element, element);
  if (wrapper == nullptr) return std::nullopt;
  // A wrapper without matching items gives an empty list, which callers can tell from an absent
  // wrapper. Children with other names are passed over.
  WrappedList list{wrapper, {}};
  for (const auto& child : wrapper->children) {
    if (child.name == field->itemElement) list.items.push_back(Node{&child, field->itemClass});
  }
  return list;
}

// Any kind of field will do here, unlike in the functions above.
const Element* value(Node node, std::string_view element) {
  if (!node) return nullptr;
  const auto* field = findField(*node.description, element);
  if (field == nullptr) return nullptr;
  return lastChildNamed(*node.element, element);
}

const Element* misspeltChild(Node node, std::string_view wanted) {
  if (!node) return nullptr;
  for (const auto& child : node.element->children) {
    // A name the description knows is never taken for a misspelling, even if it is close to the
    // wanted one.
    if (findField(*node.description, child.name) != nullptr) continue;
    if (suggestElementName(child.name, *node.description) == wanted) return &child;
  }
  return nullptr;
}

}  // namespace guide::check
