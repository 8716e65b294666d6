#include "screens/Registration.h"

#include "documents/entities/scenes/Scenes.h"
#include "navigation/LoadData.h"
#include "navigation/ScreenKinds.h"
#include "platform/core/ComponentRegistry.h"
#include "screens/Building.h"
#include "screens/Dots.h"
#include "screens/DotsUpdateBehaviour.h"
#include "screens/GalleryScene.h"
#include "screens/ImageDrag.h"
#include "screens/InfoAltScreen.h"
#include "screens/InfoFinalScreen.h"
#include "screens/InfoScreen.h"
#include "screens/ListScreen.h"
#include "screens/MainScreen.h"
#include "screens/ModelScreen.h"
#include "screens/PinchZoom.h"
#include "screens/Swipe.h"

namespace screens {

namespace {

using Assets::Scripts::Entities::Scene;
namespace Scenes = Assets::Scripts::Entities::Scenes;

template <class Kind>
void layoutFor(const char* action) {
  navigation::registerScreenLayout(action, [](Scene& scene, engine::DisplayObject& parent) {
    CreateLayout(documentAs<Kind>(scene), parent);
  });
}

void registerComponents() {
  auto& r = engine::ComponentRegistry::instance();
  r.define<DotsCheckScript>()
      .field("parent", &DotsCheckScript::parent)
      .operation("Slide", &DotsCheckScript::Slide)
      .operation("HelloWorld", &DotsCheckScript::HelloWorld);
  r.define<DotsUpdateBehaviour>();
  r.define<Swipe>();
  r.define<PinchZoom>()
      .field("image", &PinchZoom::image)
      .field("zoomSpeed", &PinchZoom::zoomSpeed)
      .field("maxZoom", &PinchZoom::maxZoom)
      .field("minZoom", &PinchZoom::minZoom);
  r.define<ImageDrag>().operation("BeginDrag", &ImageDrag::BeginDrag).operation("OnDrag", &ImageDrag::OnDrag);
}

void registerLayouts() {
  layoutFor<Scenes::MainScene>("main");
  layoutFor<Scenes::ListScene>("list");
  layoutFor<Scenes::InfoScene>("info");
  layoutFor<Scenes::InfoAltScene>("infoAlt");
  layoutFor<Scenes::InfoFinalScene>("infoFinal");
  layoutFor<Scenes::ModelScene>("model");
  // The gallery keeps its own state for its buttons and gestures; right after the build it
  // shows the picture the navigation state names.
  navigation::registerScreenLayout("gallery", [](Scene& scene, engine::DisplayObject& parent) {
    auto gallery = std::make_shared<GalleryScene>(documentAs<Scenes::GalleryScene>(scene));
    gallery->CreateLayout(parent);
    gallery->SetImage(LoadData::imageIndex);
  });
}

}  // namespace

void registerScreens() {
  static bool done = false;
  if (done) return;
  done = true;
  registerComponents();
  registerLayouts();
}

}  // namespace screens
