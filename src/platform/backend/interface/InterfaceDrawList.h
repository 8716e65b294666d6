#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/backend/draw/DrawSystem.h"
#include "platform/backend/interface/FontTextMeasurer.h"
#include "platform/backend/text/TextLayout.h"
#include "platform/ui/UiValues.h"

namespace engine {
class DisplayObject;
class Text;
}  // namespace engine

namespace engine::backend {

// The interface's draw commands: every active Image and Text of the loaded stages in find order
// (later on top), each on its rectangle's four world corners, clipped by the Masks above it.
// Label layouts are kept between frames while text, style and box stay the same.
class InterfaceDrawList : public DrawListSource {
 public:
  explicit InterfaceDrawList(FontLibrary& fonts) : fonts_(fonts), measurer_(fonts) {}

  void collect(const World& world, DrawList& list) override;
  // The measurer the interface system should lay labels out with.
  const FontTextMeasurer& measurer() const { return measurer_; }

 private:
  struct CachedLabel {
    std::string text;
    float fontSize = 0;
    Color color;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = false, richText = false;
    Vector2 box{0, 0};
    std::shared_ptr<const TextLayout> layout;
    std::uint64_t frame = 0;
  };

  void visit(const DisplayObject& object, const std::optional<Rect>& clip, DrawList& list);
  std::shared_ptr<const TextLayout> layoutFor(const engine::Text& text, Vector2 box);

  FontLibrary& fonts_;
  FontTextMeasurer measurer_;
  std::unordered_map<std::uint64_t, CachedLabel> labels_;  // by component handle
  std::uint64_t frame_ = 0;
};

}  // namespace engine::backend
