#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/draw/Visual.h"
#include "platform/ui/PictureArrival.h"

namespace engine {

// A picture element. The picture is a resource path (empty: none); decoding and drawing belong
// to the drawing backend, which tints the picture with color.
class Image : public Visual {
 public:
  static constexpr const char* kTypeName = "Image";

  Image() : Visual(Role::Graphic) {}

  std::string picture;
  Color color = kWhite;
  bool preserveAspect = false;
  bool raycastTarget = true;
  // An icon shows nothing while it has no picture, instead of a plain rectangle of its colour.
  bool hideWithoutPicture = false;
  // A picture that is slow to come (a photograph, not an icon) shows the loading look above it
  // meanwhile, and then fades in.
  bool showLoading = false;

  void setPicture(std::string path) { picture = std::move(path); }
  // Replaces all four components, alpha included.
  void setColor(Color value) { color = value; }
  bool hasPicture() const { return !picture.empty(); }
  // The last component of the picture's path ("ui/Audio" is "Audio"); empty without a picture.
  std::string pictureName() const;

  void describeDrawing(DrawContext& context) const override;
  void inspect(Inspection& out) const override;

 private:
  mutable PictureArrival arrival_;  // kept by drawing, which alone sees the backend's pictures
};

}  // namespace engine
