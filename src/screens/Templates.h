#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The templates the app instantiates by name, and what it puts on which of their parts. The
// screens fill template instances by position, so a template that lacks a part, or the component
// on it, stops the screen's build; checking a guide reads each template and holds it to this.
namespace screens {

inline constexpr std::string_view kTileTemplate = "Prefabs/Tile";
inline constexpr std::string_view kTileGroupTemplate = "Prefabs/TileGroup";
inline constexpr std::string_view kListItemTemplate = "Prefabs/listItem";
inline constexpr std::string_view kSliderElementTemplate = "Prefabs/Slider Element";
inline constexpr std::string_view kDotTemplate = "Prefabs/Dot Image";
inline constexpr std::string_view kParagraphTemplate = "Prefabs/paragraph";
// Made by the narration toggle.
inline constexpr std::string_view kNarrationBarTemplate = "Prefabs/AudioControl";

// A component the app needs on the template's root (child -1) or on a child by index.
struct TemplatePart {
  int child = -1;
  std::string_view component;
  std::string_view role;  // what the app shows or takes there, for a finding
};

struct TemplateUse {
  std::string_view path;
  std::vector<TemplatePart> parts;
};

const std::vector<TemplateUse>& templatesInstantiated();
// The use of the template at the path, or nullptr for one the app does not instantiate by name.
const TemplateUse* templateUse(std::string_view path);

// The first part the template lacks, as a phrase to follow its name ("has no Text on its child
// 0: the app puts the caption there"), or none. `children` is how many children the template's
// object has; `has(child, component)` whether that child (or the object itself for -1) carries
// the component. The screens and the guide check both hold templates to it.
std::optional<std::string> templateShapeProblem(const TemplateUse& use, std::size_t children,
                                                const std::function<bool(int child, std::string_view component)>& has);

}  // namespace screens
