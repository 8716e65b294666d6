/*
 * Ties the screens to the engine and the loader by name: components with their fields and
 * operations, layout functions by action, and reset functions for class-level state.
 * registerScreens runs the three groups a single time. The layout lambdas stored here do their
 * work when they are called, and each first takes the general scene as its own document type.
 */
#include "screens/Registration.h"

#include "documents/entities/scenes/Scenes.h"
#include "navigation/LoadData.h"
#include "navigation/ScreenKinds.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessReset.h"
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
#include "screens/DragMouseOrbit.h"
#include "screens/LightUpdate3D.h"
#include "screens/ModelScene.h"
#include "screens/PinchZoom.h"
#include "screens/PinchZoomModel.h"
#include "screens/RotateCamera3D.h"
#include "screens/RotateObject.h"
#include "screens/Swipe.h"

namespace screens {

namespace {

using Assets::Scripts::Entities::Scene;
namespace Scenes = Assets::Scripts::Entities::Scenes;

// Serves the screens whose CreateLayout is a free function: Kind decides which overload is called.
// Ordinary name lookup sees only the overloads declared above this template, so the header of a
// new screen belongs in the includes at the top.
template <class Kind>
void layoutFor(const char* action) {
  navigation::registerScreenLayout(action, [](Scene& scene, engine::DisplayObject& parent) {
    CreateLayout(documentAs<Kind>(scene), parent);
  });
}

// The names are plain strings beside the member pointers, so renaming a member in the code does
// not change the name it is registered under.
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
  // These are static members with one value for the whole process, so they are registered under a
  // class name given as text and not through a component definition.
  r.classField("GalleryScene", "originalPosition", &GalleryScene::originalPosition);
  r.classField("GalleryScene", "dontSwipe", &GalleryScene::dontSwipe);

  // The target, speeds and limits go in as fields; the running angles and velocities and the fixed
  // button speed are only shown.
  r.define<RotateCamera3D>()
      .field("target", &RotateCamera3D::target)
      .field("distance", &RotateCamera3D::distance)
      .field("xSpeed", &RotateCamera3D::xSpeed)
      .field("ySpeed", &RotateCamera3D::ySpeed)
      .field("yMinLimit", &RotateCamera3D::yMinLimit)
      .field("yMaxLimit", &RotateCamera3D::yMaxLimit)
      .field("distanceMin", &RotateCamera3D::distanceMin)
      .field("distanceMax", &RotateCamera3D::distanceMax)
      .field("smoothTime", &RotateCamera3D::smoothTime)
      .shown("rotationYAxis", &RotateCamera3D::rotationYAxis)
      .shown("rotationXAxis", &RotateCamera3D::rotationXAxis)
      .shown("velocityX", &RotateCamera3D::velocityX)
      .shown("velocityY", &RotateCamera3D::velocityY)
      .shown("zoomSpeedBtn", &RotateCamera3D::zoomSpeedBtn);
  r.define<PinchZoomModel>().field("zoomSpeed", &PinchZoomModel::zoomSpeed);
  r.classField("PinchZoomModel", "pinchZoomed", &PinchZoomModel::pinchZoomed);
  r.classField("PinchZoomModel", "pinchZoomDiff", &PinchZoomModel::pinchZoomDiff);
  r.define<RotateObject>().shown("rotSpeedBtn", &RotateObject::rotSpeedBtn);
  r.define<LightUpdate3D>();
  r.define<DragMouseOrbit>()
      .shown("target", &DragMouseOrbit::target)
      .field("xSpeed", &DragMouseOrbit::xSpeed)
      .field("ySpeed", &DragMouseOrbit::ySpeed);
  r.classField("ModelScene", "rotateLeftDown", &ModelScene::rotateLeftDown);
  r.classField("ModelScene", "rotateRightDown", &ModelScene::rotateRightDown);
  r.classField("ModelScene", "zoomOutDown", &ModelScene::zoomOutDown);
  r.classField("ModelScene", "zoomInDown", &ModelScene::zoomInDown);
  r.classField("ModelScene", "model", &ModelScene::model);
}

// Static members outlive the stage that used them. The three classes with class fields registered
// above have their reset functions here, and another class with such state needs its own entry.
void registerProcessResets() {
  engine::registerProcessReset("GalleryScene", &GalleryScene::ResetState);
  engine::registerProcessReset("ModelScene", &ModelScene::ResetState);
  engine::registerProcessReset("PinchZoomModel", &PinchZoomModel::ResetState);
}

void registerLayouts() {
  layoutFor<Scenes::MainScene>("main");
  layoutFor<Scenes::ListScene>("list");
  layoutFor<Scenes::InfoScene>("info");
  layoutFor<Scenes::InfoAltScene>("infoAlt");
  layoutFor<Scenes::InfoFinalScene>("infoFinal");
  // The wrapper copies the document, builds the screen and is destroyed at the end of the
  // statement. Nothing may keep a pointer to it, and what must outlast the build sits in its
  // static members.
  navigation::registerScreenLayout("model", [](Scene& scene, engine::DisplayObject& parent) {
    ModelScene(documentAs<Scenes::ModelScene>(scene)).CreateLayout(parent);
  });
  // The gallery keeps its own state for its buttons and gestures; right after the build it
  // shows the picture the navigation state names.
  navigation::registerScreenLayout("gallery", [](Scene& scene, engine::DisplayObject& parent) {
    // Shared ownership lets the gallery outlive this lambda: the local pointer goes at the end of
    // the build, while a holder such as Swipe::scene keeps the object alive for later swipes.
    auto gallery = std::make_shared<GalleryScene>(documentAs<Scenes::GalleryScene>(scene));
    gallery->CreateLayout(parent);
    gallery->SetImage(LoadData::imageIndex);
  });
}

}  // namespace

void registerScreens() {
  // Set before the work starts, so a repeated or nested call returns at once. None of the resets
  // registered here clears it, and a registration that throws is not tried again.
  static bool done = false;
  if (done) return;
  done = true;
  registerComponents();
  registerLayouts();
  registerProcessResets();
}

}  // namespace screens
