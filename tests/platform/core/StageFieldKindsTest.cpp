// Field kinds beyond plain values: references that need a rectangle or a component, lists of
// references, resources of the store, and values with a condition.
#include <gtest/gtest.h>

#include "../io/TempDir.h"
#include "Recorder.h"
#include "TestWorld.h"
#include "platform/io/ResourceStore.h"
#include "platform/io/DataFileError.h"

using namespace enginetest;

namespace {

// The loader Wiring gives to its sound field. It opens nothing: a path the store knows comes back
// as its own text, so a test can compare it, and null means there is no such sound.
std::shared_ptr<const std::string> soundPath(const engine::ResourceStore& store, std::string_view path) {
  if (!store.exists(path, engine::ResourceKind::Sound)) return nullptr;
  return std::make_shared<const std::string>(path);
}

// Has one field of each kind under test, so a single element in a stage text can exercise them
// together or break just one.
class Wiring : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Wiring";
  engine::RectRef panel;
  engine::Weak<Quiet> helper;
  std::vector<engine::Weak<Quiet>> helpers;
  std::shared_ptr<const std::string> sound;
  int count = 1;

  static bool positive(int v) { return v > 0; }
  // Registers Quiet as well, since the stage texts hold Quiet elements and two fields refer to
  // that type. Both tests and errorOf call this before a text is parsed.
  static void define() {
    Quiet::define();
    engine::ComponentRegistry::instance()
        .define<Wiring>()
        .field("panel", &Wiring::panel).required()
        .field("helper", &Wiring::helper)
        .field("helpers", &Wiring::helpers).atLeast(2)
        .resource("sound", &Wiring::sound, engine::ResourceKind::Sound, &soundPath)
        .field("count", &Wiring::count, &positive, "above 0");
  }
};

// The objects every case can name: a panel with a rectangle, two helpers, and a plain object.
std::string stage(const std::string& wiring) {
  return "<stage><object name='Panel' rect='true'/><object name='Plain'/>\n"
         "<object name='A'><Quiet/></object><object name='B'><Quiet/></object>\n"
         "  <object name='W'>" + wiring + "</object></stage>";
}

std::string errorOf(const std::string& text, bool isTemplate = false) {
  Wiring::define();
  MemoryAssets assets;
  try {
    // Only parses: no world exists here, so whatever is refused is refused before an object is
    // built.
    assets.parse(text, "stages/x.stage", isTemplate);
  } catch (const engine::DataFileError& e) {
    return std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + e.message;
  }
  return "accepted";
}

}  // namespace

TEST(StageFieldKinds, AreCheckedWithTheirPlace) {
  // A field left out is checked only if it is required: cases without helpers are not held to the
  // minimum of two. Spaces around a list entry are dropped ('A; B'), but an empty entry ('A;;B')
  // makes the whole list malformed.
  const struct {
    const char* wiring;
    const char* error;
  } cases[] = {
      {"<Wiring panel='Panel' helper='A' helpers='A; B' sound='Sounds/click' count='3'/>", "accepted"},
      {"<Wiring/>", "3:20: Wiring needs the field 'panel'"},
      {"<Wiring panel='Plain'/>", "3:20: field 'panel' of Wiring names 'Plain', which has no rectangle"},
      {"<Wiring panel='Nobody'/>", "3:20: field 'panel' names no object 'Nobody'"},
      {"<Wiring panel='Panel' helper='Plain'/>", "3:20: field 'helper' of Wiring names 'Plain', which carries no Quiet"},
      {"<Wiring panel='Panel' helpers='A'/>", "3:20: field 'helpers' of Wiring needs at least 2 objects, not 1"},
      {"<Wiring panel='Panel' helpers='A;;B'/>",
       "3:20: field 'helpers' of Wiring is a list of object paths separated by ';', not 'A;;B'"},
      {"<Wiring panel='Panel' helpers='A; Plain'/>",
       "3:20: field 'helpers' of Wiring names 'Plain', which carries no Quiet"},
      {"<Wiring panel='Panel' sound='../click'/>",
       "3:20: field 'sound' of Wiring must be a sound path inside the resource store, not '../click'"},
      {"<Wiring panel='Panel' count='0'/>", "3:20: field 'count' of Wiring must be a int above 0, not '0'"},
      {"<Wiring panel='Panel' count='many'/>", "3:20: field 'count' of Wiring must be a int above 0, not 'many'"},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(stage(c.wiring)), c.error) << c.wiring;
  // In a template the root's rectangle depends on where it is placed: not refused.
  EXPECT_EQ(errorOf("<template><object name='T'><Wiring panel='.'/></object></template>", true), "accepted");
}

TEST(StageFieldKinds, AreResolvedWhenBuiltAndAMissingResourceIsLogged) {
  Wiring::define();
  TempDir dir;
  // The content does not matter, because soundPath only asks whether the file exists.
  dir.write("Sounds/click.wav", "RIFF");
  engine::ResourceStore store;
  store.addRoot(dir.path);
  TestWorld t;
  // Must come before loadStage, which builds the objects and looks up their resources in this
  // store.
  t.world.setStore(&store);
  // Both components sit on W and are told apart by their order in the text: index 0 has the sound
  // that exists, index 1 the one that doesn't.
  t.loadStage("s", stage("<Wiring panel='Panel' helper='B' helpers='B; A; B' sound='Sounds/click'/>"
                         "<Wiring panel='Panel' sound='Sounds/none'/>"));
  const auto& w = t.world.require("W");
  const Wiring& found = *dynamic_cast<const Wiring*>(w.components().at(0).get());
  const Wiring& missing = *dynamic_cast<const Wiring*>(w.components().at(1).get());
  EXPECT_EQ(found.panel.object(), &t.world.require("Panel"));
  EXPECT_EQ(found.helper.get(), &t.world.require("B").get<Quiet>());
  // The list 'B; A; B' keeps its order and its duplicate, so it has three entries and the last is
  // the same Quiet as helper.
  ASSERT_EQ(found.helpers.size(), 3u);
  EXPECT_EQ(found.helpers[1].get(), &t.world.require("A").get<Quiet>());
  EXPECT_EQ(found.helpers[2].get(), found.helper.get());
  ASSERT_NE(found.sound, nullptr);
  EXPECT_EQ(*found.sound, "Sounds/click");
  // A missing resource leaves the field null and the component is still built. The single log line
  // is the only sign of it.
  EXPECT_EQ(missing.sound, nullptr);
  EXPECT_EQ(logLines(), std::vector<std::string>{"no sound 'Sounds/none' for the field 'sound' of Wiring on 'W'"});
}
