/*
 * Feeds stage and template texts to the parser and to a world, and checks both what is refused and
 * what gets built. The refusals go through errorOf, which parses without a world and turns the
 * error into its line and message, or "accepted". The template tests load texts into a TestWorld
 * and look at the resulting objects, their references and their attributes. Component types have
 * to be registered before a text that names them is parsed, so errorOf and the template tests
 * start by defining Recorder.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "TestWorld.h"
#include "platform/io/DataFileError.h"

using namespace enginetest;

namespace {

std::string errorOf(const std::string& text) {
  Recorder::define();
  MemoryAssets assets;
  // Every text can use this template. Its root Part and child Inner are the names the cases on
  // use, add and set rely on.
  assets.templates["Prefabs/Part"] = R"(<template><object name="Part"><object name="Inner"/></object></template>)";
  try {
    assets.parse(text, "stages/x.stage", false);
  } catch (const engine::DataFileError& e) {
    // The column is left out here, so the cases depend only on where the line breaks in their text
    // stand.
    return std::to_string(e.line) + ": " + e.message;
  }
  return "accepted";
}

}  // namespace

TEST(StageFiles, AreRefusedWithTheLineOfTheFault) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"<stage>\n<object name='A'>\n<Nothing/></object></stage>", "3: unknown component 'Nothing'"},
      {"<stage>\n<object><Recorder colour='red'/></object></stage>", "2: Recorder has no field 'colour'"},
      {"<stage>\n<object><Recorder failInSetUp='maybe'/></object></stage>",
       "2: field 'failInSetUp' of Recorder must be a bool, not 'maybe'"},
      {"<stage><object name='A'><Recorder>\n<on call='Recorder.Jump'/></Recorder></object></stage>",
       "2: Recorder has 2 events; say which one with event="},
      {"<stage><object name='A'><Recorder>\n<on event='fired' call='Recorder.Jump'/></Recorder></object></stage>",
       "2: Recorder has no operation 'Jump'"},
      {"<stage><object name='A'><Recorder>\n<on event='fired' call='Recorder.Move'/></Recorder></object></stage>",
       "2: Recorder.Move needs an argument (arg=)"},
      {"<stage><object name='A'><Recorder>\n<on event='fired' target='B' call='Recorder.Hit'/></Recorder></object>"
       "<object name='B'/></stage>",
       "2: 'B' carries no Recorder"},
      {"<stage>\n<object><Recorder other='Nobody'/></object></stage>", "2: field 'other' names no object 'Nobody'"},
      {"<stage>\n<object><Recorder ticks='3'/></object></stage>", "2: field 'ticks' of Recorder is kept by the component itself"},
      {"<stage>\n<object size='wide'/></stage>", "2: attribute 'size' must be a Vector2, not 'wide'"},
      {"<stage><object>\n<object name='x'></object>\n</objekt></stage>",
       "3: not well-formed XML: mismatched tag"},
      {"<!DOCTYPE stage [<!ENTITY a 'b'>]><stage/>", "1: a document type declaration is not allowed here"},
      // The strictness of the one XML layer: UTF-8 only, the five entities, bounded nesting.
      {"<?xml version='1.0' encoding='ISO-8859-1'?>\n<stage/>",
       "1: document declares encoding \"ISO-8859-1\"; only UTF-8 is read"},
      {"<stage>\n<object name='&nbsp;'/></stage>", "2: not well-formed XML: undefined entity"},
      {"<stage>\n<object name='A'>\n  label <Recorder/></object></stage>", "2: text is not allowed inside an object"},
      {"<stage>\n<object><Recorder><!-- fine --> <on event='fired' call='Recorder.Hit'/>\n</Recorder></object></stage>",
       "accepted"},
      {"<scene/>", "1: the root element must be stage, not scene"},
      {"<stage>\n<use template='Prefabs/Missing'/></stage>", "2: cannot use template 'Prefabs/Missing': no template"},
      {"<stage><use template='Prefabs/Part' name='Renamed'/><object><Recorder other='Renamed/Inner'/></object></stage>",
       "accepted"},
  };
  // The text is added to the message because all cases share this one line.
  for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.error) << c.text;
}

TEST(StageFiles, NestingPastTheTreesDepthIsRefusedAtItsLine) {
  std::string text = "<stage>\n";
  for (int i = 0; i < 100; ++i) text += "<object>\n";
  // The document is closed properly, so depth is the only thing wrong with it.
  for (int i = 0; i < 100; ++i) text += "</object>";
  text += "</stage>";
  EXPECT_EQ(errorOf(text), "65: elements nest deeper than 64 levels");
}

TEST(Templates, EachInstanceIsAFreshTreeAndPathsStayInside) {
  Recorder::define();
  TestWorld t;
  t.assets.templates["Prefabs/Tile"] = R"(<template>
    <object name="Tile" size="200 200"><Recorder label="tile" other="Icon"/><object name="Icon"/></object>
  </template>)";
  // Two instances of one template in the same world have the same names inside, which is what
  // makes the reference checks below meaningful.
  auto& one = t.world.instantiate("Prefabs/Tile");
  auto& two = t.world.instantiate("Prefabs/Tile");
  EXPECT_NE(&one, &two);
  EXPECT_EQ(one.name(), "Tile");
  // The path "Icon" is resolved within each instance. A search through the whole world could give
  // both instances the same Icon, and one of these two lines would fail.
  EXPECT_EQ(one.tryGet<Recorder>()->other.get(), &one.child(0));
  EXPECT_EQ(two.tryGet<Recorder>()->other.get(), &two.child(0));
  // The template never says rect="true": giving a size is enough to make the object an interface
  // object, and its child follows.
  EXPECT_TRUE(one.hasRect());
  EXPECT_TRUE(one.child(0).hasRect()) << "children of interface objects are interface objects";
  // An unknown template fails in the call itself, with no frame in between.
  EXPECT_THROW(t.world.instantiate("Prefabs/None"), engine::Failure);
}

TEST(Templates, UseAddsObjectsIntoTheInstance) {
  Recorder::define();
  TestWorld t;
  t.assets.templates["Prefabs/Screen"] = R"(<template>
    <object name="Canvas" rect="true"><object name="body"/><object name="footer"/></object>
  </template>)";
  // The slider is written in the stage but placed under the template's body. Its reference to
  // footer can be met only by the template, as the stage has no object of that name.
  t.loadStage("s", R"(<stage>
    <use template="Prefabs/Screen"><add to="body"><object name="slider"><Recorder other="footer"/></object></add></use>
    <object name="Loader"><Recorder label="loader"/></object>
  </stage>)");
  engine::DisplayObject& slider = t.world.require("slider");
  EXPECT_EQ(slider.parent()->name(), "body");
  EXPECT_EQ(slider.tryGet<Recorder>()->other->name(), "footer") << "added objects see the instance";
  // The same template again, but now the reference leads out of the instance, to an object that
  // stands later in the stage text. References are therefore resolved after the whole text is
  // known.
  t.loadStage("t", R"(<stage>
    <use template="Prefabs/Screen"><add to="body"><object name="slider"><Recorder other="Loader"/></object></add></use>
    <object name="Loader"/>
  </stage>)");
  EXPECT_EQ(t.world.require("slider").tryGet<Recorder>()->other->name(), "Loader") << "and the stage's own objects";
  // The target of add is checked while parsing, so a wrong one is refused without building the
  // template.
  EXPECT_EQ(errorOf("<stage><use template='Prefabs/Part'><add to='Nowhere'/></use></stage>"),
            "1: template 'Prefabs/Part' has no object 'Nowhere'");
}

TEST(Templates, UseSetsAttributesOfObjectsInTheInstance) {
  Recorder::define();
  TestWorld t;
  t.assets.templates["Prefabs/Screen"] = R"(<template>
    <object name="Canvas" rect="true"><object name="Background"/><object name="footer" size="0 160"/></object>
  </template>)";
  // One use may hold several set elements, and one set may change several attributes at once.
  t.loadStage("s", R"(<stage>
    <use template="Prefabs/Screen"><set to="Background" active="false"/><set to="footer" tag="dark" size="0 200"/></use>
  </stage>)");
  // Background exists but was set inactive, and find passes over inactive objects.
  EXPECT_EQ(t.world.find("Background"), nullptr);
  const engine::DisplayObject& footer = t.world.require("footer");
  EXPECT_TRUE(footer.hasTag("dark"));
  // The size given by set replaces the template's "0 160" as a whole.
  EXPECT_EQ(footer.rect().sizeDelta, engine::Vector2(0, 200));
  // What set refuses: a target the template lacks, an attribute it doesn't know, any content of
  // its own, and a missing to=.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"<stage><use template='Prefabs/Part'>\n<set to='Nowhere' active='false'/></use></stage>",
       "2: template 'Prefabs/Part' has no object 'Nowhere'"},
      {"<stage><use template='Prefabs/Part'>\n<set to='Inner' colour='red'/></use></stage>", "2: unknown attribute 'colour' on set"},
      {"<stage><use template='Prefabs/Part'>\n<set to='Inner'><object/></set></use></stage>", "2: set holds nothing"},
      {"<stage><use template='Prefabs/Part'>\n<set active='false'/></use></stage>", "2: set needs to="},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.error) << c.text;
}
