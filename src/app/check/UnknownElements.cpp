/*
 * Walks a document's elements side by side with the class descriptions and warns about those their
 * parent's class does not know. walkRecord handles an element read as a class and calls itself for
 * nested records; walkWrapper handles a list's enclosing element and returns to walkRecord for its
 * items. Both pass unknown elements to reportSkipped, which gets its wording from
 * unknownElementMessage. Findings gather in the one report passed along.
 */
#include "app/check/UnknownElements.h"

#include <array>
#include <vector>

#include "app/check/NameSuggestion.h"
#include "documents/reading/SceneKinds.h"

namespace guide::check {

namespace {

void walkRecord(const UnknownElementWalk& walk, Node node, std::string_view parentName, Report& report);

// The other screen kinds whose root or body has the element: a hint that the document is opened
// under the wrong kind, which a spelling suggestion would only hide.
std::string kindsKnowing(std::string_view name, std::string_view kind, bool atRoot) {
  std::vector<std::string_view> kinds;
  for (const auto& other : Reading::sceneKinds()) {
    if (other.action == kind) continue;
    const Reading::ClassDescription* description = other.description;
    if (!atRoot) {
      // Below the root, the lookup moves to the class of that kind's body; a kind without a body
      // is passed over.
      const auto* body = findField(*description, "body");
      description = body != nullptr ? body->itemClass : nullptr;
    }
    if (description != nullptr && findField(*description, name) != nullptr) kinds.push_back(other.action);
  }
  std::string out;
  // Joins the names for use in a sentence: three kinds give "main, list and info", two give "main
  // and list".
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (i > 0) out += i + 1 == kinds.size() ? " and " : ", ";
    out += kinds[i];
  }
  return out;
}

void reportSkipped(const UnknownElementWalk& walk, const Element& element, std::string_view parentName,
                   std::string_view kind, std::optional<std::string_view> suggestion, Report& report,
                   const std::string& knownBy = {}) {
  // Elements are matched by address, so the set must point into the same tree that is being
  // walked.
  if (walk.explained != nullptr && walk.explained->count(&element) > 0) return;
  report.warning(walk.file, element.line, element.column,
                 unknownElementMessage(element.name, parentName, kind, knownBy.empty() ? suggestion : std::nullopt, knownBy));
}

void walkWrapper(const UnknownElementWalk& walk, const Element& wrapper, const Reading::FieldDescription& field,
                 Report& report) {
  // The wrapper's one item name is the sole candidate for a suggestion.
  const std::array<std::string_view, 1> itemName{field.itemElement};
  for (const auto& child : wrapper.children) {
    if (child.name == field.itemElement) {
      walkRecord(walk, Node{&child, field.itemClass}, child.name, report);
    } else {
      reportSkipped(walk, child, wrapper.name, {}, suggestName(child.name, itemName), report);
    }
  }
}

void walkRecord(const UnknownElementWalk& walk, Node node, std::string_view parentName, Report& report) {
  // Descriptions are compared by address: a nested record of another class gets neither the
  // screen's name nor the search through other kinds.
  const bool kindSpecific = node.description == walk.kindRoot || node.description == walk.kindBody;
  for (const auto& child : node.element->children) {
    const auto* field = findField(*node.description, child.name);
    if (field == nullptr) {
      const std::string_view kind = kindSpecific ? std::string_view(walk.kind) : std::string_view();
      const std::string knownBy = kindSpecific ? kindsKnowing(child.name, walk.kind, node.description == walk.kindRoot) : "";
      reportSkipped(walk, child, parentName, kind, suggestElementName(child.name, *node.description), report, knownBy);
      continue;
    }
    switch (field->kind) {
      case Reading::ValueKind::Record:
      // A repeated item stands directly under the record, with no wrapper, so it is walked like a
      // single record.
      case Reading::ValueKind::RepeatedList: walkRecord(walk, Node{&child, field->itemClass}, child.name, report); break;
      case Reading::ValueKind::WrappedList: walkWrapper(walk, child, *field, report); break;
      default: break;  // a text or a number: children there fail the read, which is reported on its own
    }
  }
}

}  // namespace

std::string unknownElementMessage(std::string_view name, std::string_view parent, std::string_view kind,
                                  std::optional<std::string_view> suggestion, const std::string& knownBy) {
  std::string message = "unknown element \"" + std::string(name) + "\" in \"" + std::string(parent) + "\"";
  if (!kind.empty()) message += " of the " + std::string(kind) + " screen";
  message += " is skipped";
  if (suggestion) message += "; did you mean \"" + std::string(*suggestion) + "\"?";
  // A joined list holds spaces and a single kind name does not, which picks "the list screen has
  // it" or "the main and list screens have it".
  if (!knownBy.empty()) message += "; the " + knownBy + (knownBy.find(' ') == std::string::npos ? " screen has" : " screens have") + " it";
  return message;
}

void reportUnknownElements(const UnknownElementWalk& walk, Node root, Report& report) {
  if (!root) return;
  walkRecord(walk, root, root.element->name, report);
}

}  // namespace guide::check
