/*
 * Loads a stage file into a world and follows its values into component fields, layout and event
 * bindings, then feeds the parser small stages that it must refuse. The first test reads the
 * starting values before it taps anything, because the taps change them. The second compares whole
 * error messages, so their wording is part of what is held fixed.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "platform/io/DataFileError.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PagingScrollView.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace uitest;
using engine::Color;

TEST(Registration, StageFilesSetFieldsAndBindEvents) {
  UiWorld t;
  t.loadStage(fixture("controls.stage"));
  t.frame();
  engine::World& w = t.world;

  EXPECT_FLOAT_EQ(w.require("Canvas").get<engine::Canvas>().matchWidthOrHeight, 0.5f);
  auto& title = w.require("title").get<engine::Text>();
  EXPECT_EQ(title.text, "Hello <b>there</b>");
  EXPECT_EQ(title.alignment, engine::TextAnchor::MiddleCenter);
  EXPECT_FALSE(title.wrap);
  auto& picture = w.require("ok").get<engine::Image>();
  EXPECT_EQ(picture.pictureName(), "Info");
  EXPECT_TRUE(picture.preserveAspect);
  EXPECT_FALSE(w.require("Image Slider").get<engine::Mask>().showMaskGraphic);

  // Inspection reports what is shown, which can differ from the field: the text keeps its tags,
  // while the picture called "Info" comes out with its folder, as "ui/Info".
  engine::Inspection shown;
  title.inspect(shown);
  EXPECT_EQ(shown.text, "Hello <b>there</b>");
  EXPECT_EQ(shown.color, (Color{1, 0, 0, 1}));
  engine::Inspection image;
  picture.inspect(image);
  EXPECT_EQ(image.picture, "ui/Info");
  // An alpha of 128 out of 255 is 0.50196, and the narrow tolerance tells it from a plain 0.5.
  EXPECT_NEAR(image.color->a, 128.0f / 255.0f, 1e-6);

  auto& scroll = w.require("Image Slider").get<engine::ScrollRect>();
  // Compares addresses: the reference must lead to the very object in this world, not to one like
  // it.
  EXPECT_EQ(scroll.content.get(), &w.require("Content"));
  EXPECT_EQ(scroll.movementType, engine::MovementType::Clamped);
  EXPECT_FALSE(scroll.inertia);
  auto& paging = w.require("Image Slider").get<engine::PagingScrollView>();
  EXPECT_TRUE(paging.wrapAround);
  EXPECT_EQ(paging.actualIndex(), 1);
  EXPECT_EQ(paging.LayoutElementCount(), 2);

  // The list is laid out as the stage says: 20 + 80 + 4 + 100 + 4 + 40 + 4 + 40 + 20.
  EXPECT_FLOAT_EQ(w.require("list").localRect().size().y, 312);

  auto& volume = w.require("volume").get<engine::Slider>();
  auto& mirror = w.require("mirror").get<engine::Slider>();
  EXPECT_FLOAT_EQ(volume.value(), 0.25f);
  EXPECT_FLOAT_EQ(mirror.value(), 0) << "a value from the stage file notifies no one";
  // One tap runs through two bindings: the click sets volume to 0.75, and that change hands its
  // value on to mirror.
  t.tap(centreOf(w.require("ok")));
  EXPECT_FLOAT_EQ(volume.value(), 0.75f) << "the click's binding, with its argument";
  EXPECT_FLOAT_EQ(mirror.value(), 0.75f) << "the value change's binding, with the carried value";

  t.tap({100, 100});
  EXPECT_EQ(title.text, "pressed");
}

TEST(Registration, StageFilesRefuseValuesOfTheWrongForm) {
  UiWorld t;
  // A message names the field, the component, the type wanted and the text found. The Button case
  // differs: there the name itself is refused, since onClick is no field that an attribute can
  // set.
  const struct {
    const char* component;
    const char* error;
  } cases[] = {
      {"<VerticalLayoutGroup childAlignment='Middle'/>",
       "field 'childAlignment' of VerticalLayoutGroup must be a TextAnchor, not 'Middle'"},
      {"<VerticalLayoutGroup padding='1 2 3'/>", "field 'padding' of VerticalLayoutGroup must be a Padding, not '1 2 3'"},
      {"<ContentSizeFitter verticalFit='Biggest'/>",
       "field 'verticalFit' of ContentSizeFitter must be a FitMode, not 'Biggest'"},
      {"<ScrollRect movementType='Bouncy'/>", "field 'movementType' of ScrollRect must be a MovementType, not 'Bouncy'"},
      {"<GridLayoutGroup constraint='Fixed'/>", "field 'constraint' of GridLayoutGroup must be a GridConstraint, not 'Fixed'"},
      {"<Slider direction='Up'/>", "field 'direction' of Slider must be a SliderDirection, not 'Up'"},
      {"<Button onClick='x'/>", "Button has no field 'onClick'"},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("<stage><object name='o'>") + c.component + "</object></stage>";
    try {
      // The last argument supplies another stage's plan by name. None of these texts refers to
      // one, so it only throws; its return type is spelled out because a body without a return
      // would otherwise give void.
      engine::parseStageFile(text, "stages/x.stage", false,
                             [](std::string_view) -> const engine::StagePlan& { throw engine::Failure("none"); });
      // Reached only when the parser threw nothing; without it an accepted value would pass
      // unnoticed. It records the failure and the loop goes on to the next case.
      ADD_FAILURE() << "accepted " << c.component;
    } catch (const engine::DataFileError& e) {
      EXPECT_EQ(e.message, c.error);
    }
  }
}
