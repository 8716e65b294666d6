#pragma once
#include "documents/entities/scenes/ModelScene.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/Weak.h"

namespace screens {

// The 3D model viewer: places the camera, makes the document's model, and wires the footer's
// hold-to-act buttons to the class-level flags that the camera and gesture components read on
// every frame.
class ModelScene : public Assets::Scripts::Entities::Scenes::ModelScene {
 public:
  explicit ModelScene(const Assets::Scripts::Entities::Scenes::ModelScene& document)
      : Assets::Scripts::Entities::Scenes::ModelScene(document) {}

  // True while the button is held; false at the start of the process and of every build.
  static bool rotateLeftDown;
  static bool rotateRightDown;
  static bool zoomOutDown;
  static bool zoomInDown;
  // The instance of the model the latest build made; none once its stage is gone.
  static engine::ObjectRef model;

  // Builds the screen from the stage's objects; parent is not used.
  void CreateLayout(engine::DisplayObject& parent);

  static void RotateLeftDown() { rotateLeftDown = true; }
  static void RotateLeftUp() { rotateLeftDown = false; }
  static void RotateRightDown() { rotateRightDown = true; }
  static void RotateRightUp() { rotateRightDown = false; }
  static void ZoomOutDown() { zoomOutDown = true; }
  static void ZoomOutUp() { zoomOutDown = false; }
  static void ZoomInDown() { zoomInDown = true; }
  static void ZoomInUp() { zoomInDown = false; }
  // Builds the screen again from scratch: the model stage is loaded anew, with the navigation
  // state and the history as they are.
  static void Reset();

  // The flags and the model as a fresh process has them.
  static void ResetState();

  // Where the camera starts, looking at the model at the origin.
  static constexpr engine::Vector3 kCameraStart{0, 0, -300};
};

}  // namespace screens
