/*
 * Boils a stage plan down to the facts that a screen's bars are checked against. Two depth-first
 * searches serve it: one finds objects by name and passes over inactive branches, the other looks
 * for a component type in all objects.
 */
#include "app/check/StageFacts.h"

#include <functional>

#include "navigation/HeaderAndFooter.h"

namespace guide::check {

namespace {

// The first active object of that name, in the engine's find order (depth first, roots in order).
const engine::ObjectPlan* findActive(const engine::StagePlan& stage, const std::string& name) {
  // A std::function, because the lambda has to call itself by name.
  std::function<const engine::ObjectPlan*(const engine::ObjectPlan&)> visit =
      [&](const engine::ObjectPlan& object) -> const engine::ObjectPlan* {
    if (!object.active) return nullptr;  // nothing below an inactive object is found either
    if (object.name == name) return &object;
    for (const auto& child : object.children) {
      if (const auto* found = visit(*child)) return found;
    }
    return nullptr;
  };
  for (const auto& root : stage.roots) {
    if (const auto* found = visit(*root)) return found;
  }
  return nullptr;
}

// Whether any object of the stage, active or not, carries a component of the type.
bool carries(const engine::StagePlan& stage, std::string_view type) {
  std::function<bool(const engine::ObjectPlan&)> visit = [&](const engine::ObjectPlan& object) {
    for (const auto& component : object.components) {
      if (component.type == type) return true;
    }
    for (const auto& child : object.children) {
      if (visit(*child)) return true;
    }
    return false;
  };
  for (const auto& root : stage.roots) {
    if (visit(*root)) return true;
  }
  return false;
}

// Looks only at the slot's first child. An Image without a "picture" field does not end the
// search; a later Image may still supply it.
std::string iconPicture(const engine::ObjectPlan& slot) {
  if (slot.children.empty()) return {};
  for (const auto& component : slot.children.front()->components) {
    if (component.type != "Image") continue;
    for (const auto& [field, value] : component.fields) {
      if (field == "picture") return value;
    }
  }
  return {};
}

}  // namespace

StageFacts stageFacts(const std::string& name, const engine::StagePlan& stage) {
  StageFacts facts;
  facts.name = name;
  if (const auto* header = findActive(stage, "header")) {
    // "CountText" is looked for in the whole stage, not just under the header.
    facts.headerSlots = static_cast<int>(
        navigation::headerSlotCount(header->children.size(), findActive(stage, "CountText") != nullptr));
  }
  facts.loader = carries(stage, "LoadData");
  if (const auto* footer = findActive(stage, "footer")) {
    facts.footerChildren = static_cast<int>(footer->children.size());
    // An empty string is pushed for a child without a picture, so that index i stays child i:
    // pictures on the first and third of three children give {"a", "", "c"}. Inactive children are
    // counted too.
    for (const auto& child : footer->children) facts.footerPictures.push_back(iconPicture(*child));
  }
  return facts;
}

}  // namespace guide::check
