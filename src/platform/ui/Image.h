#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/draw/Visual.h"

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

  void setPicture(std::string path) { picture = std::move(path); }
  // Replaces all four components, alpha included.
  void setColor(Color value) { color = value; }
  bool hasPicture() const { return !picture.empty(); }
  // The last component of the picture's path ("ui/Audio" is "Audio"); empty without a picture.
  std::string pictureName() const;

  void describeDrawing(DrawContext& context) const override;
  void inspect(Inspection& out) const override;
};

}  // namespace engine
