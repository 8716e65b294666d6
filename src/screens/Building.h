#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "documents/entities/Scene.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/Failure.h"

// What every screen's build does with templates, labels and the document.
namespace screens {

// A text the screens test: none and the empty string count alike.
inline bool isEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// A part of the document that the screen needs; its absence stops the build.
template <class T>
const T& needed(const std::optional<T>& part, std::string_view element) {
  if (!part) throw engine::Failure("the document has no \"" + std::string(element) + "\"");
  return *part;
}

// The document as the class of its kind; the loader reads it so, anything else is a failure.
template <class Kind>
Kind& documentAs(Assets::Scripts::Entities::Scene& scene) {
  auto* kind = dynamic_cast<Kind*>(&scene);
  if (kind == nullptr) throw engine::Failure("the document was not read as the screen's kind");
  return *kind;
}

// A fresh instance of the template, not yet placed: a root of the stage.
engine::DisplayObject& instantiate(std::string_view templatePath);
// Makes the instance a child of parent, keeping its world placement, and gives it scale 1, so
// the parent's layout places it.
void placeUnder(engine::DisplayObject& instance, engine::DisplayObject& parent);

// The text label on the object shows the text.
void showText(engine::DisplayObject& object, std::string text);

}  // namespace screens
