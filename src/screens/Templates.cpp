#include "screens/Templates.h"

#include "services/Noty.h"

namespace screens {

const std::vector<TemplateUse>& templatesInstantiated() {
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
      {kNarrationBarTemplate, {}},
  };
  return uses;
}

}  // namespace screens
