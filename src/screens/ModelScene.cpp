#include "screens/ModelScene.h"

#include "navigation/HeaderAndFooter.h"
#include "platform/core/World.h"
#include "platform/scene3d/BoxCollider.h"
#include "platform/scene3d/ModelLibrary.h"
#include "platform/scene3d/Rotation.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "screens/Building.h"
#include "screens/FooterRoles.h"
#include "screens/RotateCamera3D.h"
#include "screens/RotateObject.h"

namespace screens {

bool ModelScene::rotateLeftDown = false;
bool ModelScene::rotateRightDown = false;
bool ModelScene::zoomOutDown = false;
bool ModelScene::zoomInDown = false;
engine::ObjectRef ModelScene::model;

namespace {

engine::DisplayObject& slotFor(engine::DisplayObject& footer, const std::optional<std::size_t>& index,
                               const char* what) {
  if (!index) throw engine::Failure(std::string("the footer has no ") + what + " button");
  return footer.child(*index);
}

// Only the pointer acts on a hold button: its taps do nothing.
void replaceClicks(engine::DisplayObject& slot, std::function<void()> listener) {
  auto& onClick = slot.get<engine::Button>().onClick;
  onClick.removeAllListeners();
  onClick.addListener(std::move(listener));
}

void wireHold(engine::DisplayObject& slot, void (*down)(), void (*up)()) {
  replaceClicks(slot, [] {});
  // The trigger takes the press, so the release comes back to it wherever the pointer is then.
  auto& trigger = slot.add<engine::EventTrigger>();
  trigger.onPointerDown.addListener([down](engine::Vector2) { down(); });
  trigger.onPointerUp.addListener([up](engine::Vector2) { up(); });
}

}  // namespace

void ModelScene::CreateLayout(engine::DisplayObject&) {
  // 1, 2, 3.
  navigation::UpdateHeaderAndFooter(*this);
  engine::World& world = engine::World::current();
  world.input().multiTouchEnabled = true;  // for the pinch
  rotateLeftDown = rotateRightDown = zoomOutDown = zoomInDown = false;

  // 4, 5, 6. The camera, the model, the camera turned to it.
  engine::DisplayObject& camera = world.require("Main Camera");
  camera.setPosition(kCameraStart);
  const auto& document = needed(needed(body, "body").model, "model");
  engine::DisplayObject& instance = engine::scene3d::instantiateModel(world, needed(document.Name, "name"));
  instance.add<RotateObject>();
  instance.add<engine::scene3d::BoxCollider>();
  instance.setTag("model");
  model = instance;
  camera.setRotation(engine::scene3d::lookRotation(instance.position() - camera.position()));

  // 7, 8, 9. The footer's buttons, found by picture and by which way the arrow points.
  engine::DisplayObject& bar = world.require("footer");
  turnFirstIcon(bar);
  const FooterButtons buttons = findFooterButtons(footerIcons(bar));
  wireHold(slotFor(bar, buttons.previous, "turn-left (\"ListArrow\", turned round)"), &RotateLeftDown,
           &RotateLeftUp);
  wireHold(slotFor(bar, buttons.next, "turn-right (\"ListArrow\")"), &RotateRightDown, &RotateRightUp);
  wireHold(slotFor(bar, buttons.zoomOut, "zoom-out (\"Minus\")"), &ZoomOutDown, &ZoomOutUp);
  wireHold(slotFor(bar, buttons.zoomIn, "zoom-in (\"Plus\")"), &ZoomInDown, &ZoomInUp);
  replaceClicks(slotFor(bar, buttons.reset, "reset (\"Reset\")"), &Reset);

  // 10 to 13. What the document asks of the camera and the model.
  auto& orbit = camera.get<RotateCamera3D>();
  if (document.ymax) orbit.yMaxLimit = *document.ymax;
  if (document.ymin) orbit.yMinLimit = *document.ymin;
  if (document.Scale) instance.setLocalScale({*document.Scale, *document.Scale, *document.Scale});
  if (document.Rotation) {
    const auto& r = *document.Rotation;
    if (!r.X || !r.Y || !r.Z) throw engine::Failure("the model's \"rotation\" needs \"x\", \"y\" and \"z\"");
    // About the model's own axes as they stand: z, then x, then y.
    instance.setLocalRotation(instance.localRotation() * engine::quaternionFromEuler({*r.X, *r.Y, *r.Z}));
  }
}

void ModelScene::Reset() { engine::World::current().loadStage("model"); }

void ModelScene::ResetState() {
  rotateLeftDown = rotateRightDown = zoomOutDown = zoomInDown = false;
  model.reset();
}

}  // namespace screens
