#pragma once
#include <memory>

#include "documents/entities/scenes/GalleryScene.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/Weak.h"

namespace engine {
class Text;
}

namespace screens {

// The gallery screen: the document's pictures one at a time on "TheImage", with the counter
// "CountText", the caption "Title", previous and next, and zoom buttons. The stage's gesture
// components share it; it lives as long as they and the buttons do.
class GalleryScene : public Assets::Scripts::Entities::Scenes::GalleryScene,
                     public std::enable_shared_from_this<GalleryScene> {
 public:
  explicit GalleryScene(const Assets::Scripts::Entities::Scenes::GalleryScene& document)
      : Assets::Scripts::Entities::Scenes::GalleryScene(document) {}

  // Where "TheImage" stood when the gallery was built; every reset puts it back there.
  static engine::Vector3 originalPosition;
  // While set, the next pointer release is not taken for a swipe.
  static bool dontSwipe;
  // The zoom step, a tenth of the scale.
  static constexpr float kZoomStep = 0.1f;
  // The two class-level fields as a fresh process has them.
  static void ResetState();

  engine::ObjectRef goImage;
  engine::Weak<engine::Text> countText;
  engine::Weak<engine::Text> descriptionText;

  // Builds the gallery from the stage's objects; parent is not used.
  void CreateLayout(engine::DisplayObject& parent);
  // Shows picture imageIndex at scale 1 and refreshes counter and caption.
  void SetImage(int imageIndex);
  void NextImage();
  void PreviousImage();
  void ZoomIn();
  void ZoomOut();
  void UpdateCountText();
  void UpdateDescriptionText();

 private:
  int imageCount() const;
  // None when the index lies outside the pictures.
  const Assets::Scripts::Entities::Image* imageAt(int index) const;
  // Scale 1 at the original position.
  void resetPicture();
  void zoom(float step);
  void wireFooterButtons();
};

}  // namespace screens
