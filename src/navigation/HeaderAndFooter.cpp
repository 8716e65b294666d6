/*
 * Fills the stage's header and footer bars from the document's scene: the title first, then the
 * buttons. fillSlot gives a slot its icon and a listener that leads to LoadData::ChangeScene. The
 * header goes by its slots and ignores spare document buttons, while the footer goes by the
 * document's buttons and leaves spare slots untouched. A missing part throws Failure, and what was
 * filled before stays filled.
 */
#include "navigation/HeaderAndFooter.h"

#include "navigation/Drawables.h"
#include "navigation/LoadData.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace navigation {

// Searches depth first, an object before its children; an inactive object is skipped with its
// whole branch.
engine::Text* titleLabel(engine::DisplayObject& header) {
  if (!header.activeInHierarchy()) return nullptr;
  if (auto* t = header.tryGet<engine::Text>()) return t;
  for (const auto& c : header.children())
    if (auto* t = titleLabel(*c)) return t;
  return nullptr;
}

namespace {

using Assets::Scripts::Entities::Button;

void fillSlot(engine::DisplayObject& slot, const Button& button) {
  showPicture(slot.child(0), button.icon);
  // Without an action a tap would have nowhere to lead, so the slot is hidden and gets no
  // listener.
  if (!button.action || button.action->empty()) {
    slot.setActive(false);
    return;
  }
  // The listener keeps the action and data as they are now.
  const std::optional<std::string> action = button.action, data = button.data;
  const engine::ObjectRef caller = slot.ref();
  slot.get<engine::Button>().onClick.addListener([action, data, caller] { LoadData::ChangeScene(action, data, caller); });
}

const std::vector<Button>& buttonsOf(const std::optional<std::vector<Button>>& list, const char* bar) {
  if (!list) throw engine::Failure(std::string("the document's ") + bar + " has no buttons");
  return *list;
}

}  // namespace

std::size_t headerSlotCount(std::size_t headerChildren, bool countTextShown) {
  // Five children leave 3 slots with the count text and 4 without; too few give 0, where the
  // unsigned subtraction would wrap.
  const std::size_t others = countTextShown ? 2 : 1;
  return headerChildren >= others ? headerChildren - others : 0;
}

void UpdateHeaderAndFooter(const Assets::Scripts::Entities::Scene& scene) {
  engine::World& world = engine::World::current();
  if (!scene.header) throw engine::Failure("the document has no header");
  engine::DisplayObject& header = world.require("header");
  if (engine::Text* title = titleLabel(header)) title->setText(scene.header->title.value_or(""));
  const std::size_t slots = headerSlotCount(header.childCount(), world.find("CountText") != nullptr);
  for (std::size_t i = 0; i < slots; ++i) {
    // Asked for inside the loop, so a header without slots needs no button list.
    const auto& buttons = buttonsOf(scene.header->buttons, "header");
    if (i >= buttons.size())
      throw engine::Failure("the header bar has " + std::to_string(slots) + " slots but the document only " +
                            std::to_string(buttons.size()) + " buttons");
    fillSlot(header.child(i), buttons[i]);
  }
  if (!scene.footer) throw engine::Failure("the document has no footer");
  engine::DisplayObject& footer = world.require("footer");
  const auto& buttons = buttonsOf(scene.footer->buttons, "footer");
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (i >= footer.childCount())
      throw engine::Failure("the footer bar has " + std::to_string(footer.childCount()) + " slots but the document " +
                            std::to_string(buttons.size()) + " buttons");
    fillSlot(footer.child(i), buttons[i]);
  }
}

}  // namespace navigation
