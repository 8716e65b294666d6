/*
 * Holds the table of templates with the components expected on their parts, a lookup by path and
 * the check of a template against its entry. The check sees the template only through a child
 * count and a callback, so the caller decides how components are found.
 */
#include "screens/Templates.h"

#include "services/Noty.h"

namespace screens {

const std::vector<TemplateUse>& templatesInstantiated() {
  // Built on the first call and kept for the process, so references and pointers into it stay
  // valid. A child is listed once for each component it needs, as child 1 of the narration bar is;
  // an empty list, as for the tile group, demands nothing.
  static const std::vector<TemplateUse> uses{
      {kTileTemplate, {{-1, "Button", "the tile's action"}, {0, "Text", "the caption"}, {1, "Image", "the picture"}}},
      {kTileGroupTemplate, {}},
      {kListItemTemplate,
       {{-1, "Button", "the entry's action"}, {0, "Text", "the caption"}, {1, "Image", "the picture"}}},
      {kSliderElementTemplate, {{-1, "Image", "the picture"}, {-1, "Button", "the picture's action"}}},
      {kDotTemplate, {{-1, "Image", "the dot's colour"}}},
      {kParagraphTemplate,
       {{0, "Text", "the text"},
        {1, "Image", "the picture"},
        {2, "Text", "the picture's description"},
        {3, "Text", "the second text"}}},
      {Noty::kTemplate,
       {{-1, "Image", "the colour"},
        {0, "Image", "the icon"},
        {1, "Text", "the message"},
        {2, "Button", "a close button"},
        {3, "Button", "a close button"}}},
      {kNarrationBarTemplate,
       {{-1, "AudioControl", "the narration bar's behaviour"},
        {0, "Button", "the play and pause button"},
        {1, "Slider", "the seek slider"},
        {1, "EventTrigger", "the end of a seek drag"},
        {2, "Text", "the playing time"}}},
  };
  return uses;
}

const TemplateUse* templateUse(std::string_view path) {
  for (const TemplateUse& use : templatesInstantiated())
    if (use.path == path) return &use;
  return nullptr;
}

std::optional<std::string> templateShapeProblem(const TemplateUse& use, std::size_t children,
                                                const std::function<bool(int, std::string_view)>& has) {
  for (const TemplatePart& part : use.parts) {
    const std::string role = ": the app puts " + std::string(part.role) + " there";
    // Tested before the callback runs, so it is not asked about a child beyond the count. The test
    // for 0 or more comes first because -1, the root, would turn into a huge unsigned number. A
    // tile with one child that passes its first two parts gives "has no child 1: the app puts the
    // picture there".
    if (part.child >= 0 && static_cast<std::size_t>(part.child) >= children)
      return "has no child " + std::to_string(part.child) + role;
    if (!has(part.child, part.component)) {
      const std::string where = part.child < 0 ? "its object" : "its child " + std::to_string(part.child);
      return "has no " + std::string(part.component) + " on " + where + role;
    }
  }
  return std::nullopt;
}

}  // namespace screens
