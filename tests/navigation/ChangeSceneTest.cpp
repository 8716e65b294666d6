/*
 * Runs navigation actions against small stages held in memory and checks the shared state they
 * leave: the current action and data, the history, the stage showing and the narration. The
 * fixture resets the state of the process, gives the world its services and then goes to the main
 * screen, where the tests begin. A step is a scene change followed by frames, after which the new
 * stage can be looked at. A forward step records the screen being left, with its slider height,
 * and a back step takes the latest entry off again. When a stage cannot be read, the state must be
 * put back as it was.
 */
#include <gtest/gtest.h>

#include "../platform/io/TempDir.h"
#include "TestWorld.h"
#include "app/Registration.h"
#include "navigation/DontDestroy.h"
#include "navigation/LoadData.h"
#include "navigation/Undo.h"
#include "platform/io/Preferences.h"
#include "platform/io/ResourceStore.h"
#include "platform/media/AudioSource.h"
#include "platform/io/SystemServices.h"

using Assets::Scripts::Undo;
using Assets::Scripts::UndoItem;

namespace {

// Stages that hold a "slider" at a known height, so history entries show where they were left.
class Navigation : public ::testing::Test {
 protected:
  void SetUp() override {
    // The action, the history and the rest of the navigation state are static and survive from
    // test to test, so they are reset before anything else.
    guide::resetProcessState();
    t.world.setSystem(&system);
    t.world.setPreferences(&prefs);
    store.addRoot(files.path);
    t.world.setStore(&store);
    t.assets.templates["Prefabs/AudioControl"] = "<template><object name='AudioControl' size='0 100'/></template>";
    // The slider stands at a hundred times the length of the stage's name: 400 for "list", 700 for
    // "gallery".
    for (const char* name : {"main", "list", "info", "gallery", "slova"})
      t.assets.stages[name] = std::string("<stage><object name='Canvas' anchors='stretch' size='0 0'>"
                                          "<object name='body' anchors='stretch' size='0 0'><object name='slider' position='0 ") +
                              std::to_string(std::string_view(name).size() * 100) + "'/></object></object></stage>";
    // Nothing is recorded for this first step, so the history is empty when a test begins, and the
    // first entry a test adds is the main screen.
    go("main", "main");
  }
  void go(const char* action, const char* data) {
    LoadData::ChangeScene(std::string(action), std::string(data));
    t.frames();
  }
  // Flattens the stack, oldest entry first, into pairs that compare and print easily. An unset
  // action or data becomes "-", which keeps it apart from an empty string. Slider positions are
  // left out and need a check of their own.
  std::vector<std::pair<std::string, std::string>> history() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const UndoItem& e : Undo::stack) out.emplace_back(e.action.value_or("-"), e.data.value_or("-"));
    return out;
  }
  enginetest::TestWorld t;
  engine::RecordingSystemServices system;
  engine::Preferences prefs;
  TempDir files;
  engine::ResourceStore store;
};

// A WAV file of the given seconds of silence (8 kHz, mono, 8 bits).
std::string wav(int seconds) {
  // Writes the low byte first, as WAV wants it: 8000 is 0x1F40 and comes out as 40 1F 00 00.
  auto le = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
  };
  // One byte a sample at 8000 samples a second, so this is both the sample count and the size of
  // the data: 16000 for 2 s.
  const std::uint32_t n = 8000u * static_cast<std::uint32_t>(seconds);
  // The RIFF size counts what follows its own first 8 bytes: 4 for "WAVE", 24 for the format
  // chunk, 8 for the data header and then the samples, hence 36 + n. Samples of 8 bits are
  // unsigned, so silence is 0x80 and not zero.
  return "RIFF" + le(36 + n, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(8000, 4) +
         le(1, 2) + le(8, 2) + "data" + le(n, 4) + std::string(n, '\x80');
}

using History = std::vector<std::pair<std::string, std::string>>;

}  // namespace

TEST_F(Navigation, ForwardThenBackRebuildsEachScreenWithItsScrollPosition) {
  go("list", "A");
  go("info", "B");
  EXPECT_EQ(history(), (History{{"main", "main"}, {"list", "A"}}));
  EXPECT_EQ(Undo::Peek().lastSliderPosition, 400.0f) << "the list's slider height when info was opened";
  go("back", "");
  EXPECT_EQ(t.world.activeStage(), "list");
  EXPECT_EQ(LoadData::data, "A");
  // The height kept in the entry is handed back, for the rebuilt list to scroll to.
  EXPECT_EQ(LoadData::lastSliderPosition, 400.0f);
  go("back", "");
  EXPECT_EQ(LoadData::action, "main");
  EXPECT_TRUE(Undo::stack.empty());
  go("back", "");  // an empty history leads to the main screen, and stays empty
  EXPECT_EQ(LoadData::action, "main");
  EXPECT_TRUE(Undo::stack.empty());
  EXPECT_EQ(enginetest::logLines().back(), "Back!");
}

TEST_F(Navigation, ExcludedActionsRecordNothingNeitherAsNewNorAsCurrent) {
  go("list", "A");
  go("url", "https://example.org/a b");
  EXPECT_EQ(system.openedUrls, (std::vector<std::string>{"https://example.org/a b"}));
  EXPECT_EQ(t.world.activeStage(), "list") << "url opens no stage";
  // The action being left is now "url", which is excluded as well, so this step adds no entry
  // although the list is still on the screen.
  go("info", "C");
  EXPECT_EQ(history(), (History{{"main", "main"}})) << "the list is not recorded after url";
  // Here the screen being left could be recorded, but the new action is an excluded one, so info
  // gets no entry either.
  go("slova", "x");
  EXPECT_EQ(history(), (History{{"main", "main"}}));
  go("back", "");
  EXPECT_EQ(LoadData::action, "main");
}

TEST_F(Navigation, SpecialActionsAndTheirState) {
  go("none", "n");
  EXPECT_EQ(LoadData::action, "none");
  EXPECT_EQ(enginetest::logLines().back(), "None!");
  go("exit", "e");
  // The action is recorded as the current one, but no stage is opened for it.
  EXPECT_EQ(LoadData::action, "exit");
  EXPECT_EQ(t.world.activeStage(), "main");
  // A change without an action is refused before it touches the state, so the action stays "exit".
  LoadData::ChangeScene(std::nullopt, std::string("x"));
  EXPECT_EQ(enginetest::logLines().back(), "Action is empty!");
  EXPECT_EQ(LoadData::action, "exit");
  go("audio", "Sounds/clip");
  EXPECT_EQ(LoadData::action, "exit") << "the narration toggle leaves the state as it was";
  EXPECT_EQ(LoadData::data, "e");
}

TEST_F(Navigation, LanguageIsStoredAndTheScreenBeforeIsRebuilt) {
  go("list", "languages");
  // Opening the list recorded the main screen. Choosing a language takes a back step, which uses
  // up that entry and leaves the history empty.
  go("language", "en");
  EXPECT_EQ(prefs.get("language"), "en");
  EXPECT_EQ(LoadData::language, "en");
  EXPECT_EQ(LoadData::action, "main");
  EXPECT_EQ(t.world.activeStage(), "main");
  EXPECT_TRUE(Undo::stack.empty());
}

TEST_F(Navigation, GoingBackDestroysTheNarrationUnlessLeavingTheGallery) {
  // The object is marked persistent so that a stage load alone does not remove it; if it goes, the
  // back step destroyed it. The returned reference turns false once the object is gone.
  auto makeSound = [&] {
    auto& sound = t.world.createRoot("Sound");
    t.world.markPersistent(sound);
    return sound.ref();
  };
  go("gallery", "G");
  engine::ObjectRef sound = makeSound();
  go("back", "");
  EXPECT_TRUE(sound) << "back from the gallery lets the narration play on";
  go("list", "A");
  go("back", "");
  EXPECT_FALSE(sound);
}

TEST_F(Navigation, TheNarrationToggleStartsAndStopsTheClipWithItsBar) {
  files.write("Sounds/a.wav", wav(2));
  files.write("Sounds/b.wav", wav(2));
  go("list", "A");
  go("audio", "Sounds/a");
  EXPECT_EQ(LoadData::action, "list") << "the screen stays";
  // The entry comes from opening the list; the toggle adds none.
  EXPECT_EQ(history(), (History{{"main", "main"}}));
  auto* source = t.world.findFirst<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->clipLength(), 2.0f);
  ASSERT_TRUE(LoadData::audioControl);
  EXPECT_EQ(LoadData::audioControl->parent()->name(), "body");
  // The sound object has to outlive stage loads for the narration to play on across screens.
  EXPECT_TRUE(t.world.isPersistent(*t.world.find("Sound")));
  go("audio", "Sounds/b");  // another clip: starts from 0 with a new bar
  // The pointer taken for the first clip still serves, because the second clip is given to the
  // same source.
  EXPECT_EQ(source->clip->path, "Sounds/b");
  go("audio", "Sounds/b");  // the same clip again: stops
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(LoadData::audioControl);
  EXPECT_EQ(t.world.find("AudioControl"), nullptr);
}

TEST_F(Navigation, ANarrationThatNamesNoClipStartsNothingButStillMakesTheBar) {
  go("list", "A");
  go("audio", "Sounds/missing");
  EXPECT_EQ(LoadData::action, "list");
  EXPECT_TRUE(LoadData::audioControl);
  EXPECT_FALSE(t.world.findFirst<engine::AudioSource>()->isPlaying());
  // Without its template the bar cannot be made, and the failure comes out of the scene change
  // itself.
  t.assets.templates.erase("Prefabs/AudioControl");
  EXPECT_THROW(go("audio", "Sounds/missing"), engine::Failure);
  EXPECT_EQ(LoadData::action, "list") << "a failed toggle still leaves the state as it was";
}

// An info stage whose slider of five cells starts at the given actualIndex.
std::string infoStage(int startingIndex) {
  return R"(<stage><object name="Canvas" rect="true" anchors="stretch" size="0 0">
    <object name="body" anchors="stretch" size="0 0">
      <object name="Image Slider" size="1000 600"><ScrollRect horizontal="true" vertical="false"/>
        <PagingScrollView wrapAround="true" startingIndex=")" +
         std::to_string(startingIndex) + R"("/>
        <object name="Viewport" anchors="stretch" size="0 0"><Mask/>
          <object name="Content" anchors="left" pivot="0 0.5" size="0 0"><GridLayoutGroup cellSize="1000 600"/>
            <object name="Slider Element"><LayoutElement/></object><object name="Slider Element"><LayoutElement/></object>
            <object name="Slider Element"><LayoutElement/></object><object name="Slider Element"><LayoutElement/></object>
            <object name="Slider Element"><LayoutElement/></object>
          </object></object></object>
      <object name="Dot Image"/><object name="Other"/>
    </object></object></stage>)";
}

TEST_F(Navigation, TheGalleryOpensAtTheSliderCellOfTheTappedDotOrElement) {
  // The index can lie outside the five cells and is wrapped into 0 to 4: 7 gives 2, and -1 gives
  // 4. A caller that is neither a dot nor a cell, or no caller at all, leaves the image index
  // alone.
  const struct {
    const char* caller;
    int actualIndex;
    int imageIndex;
  } cases[] = {{"Dot Image", 7, 2}, {"Slider Element", -1, 4}, {"Other", 7, 99}, {nullptr, 7, 99}};
  for (const auto& c : cases) {
    t.assets.stages["info"] = infoStage(c.actualIndex);
    go("info", "B");
    t.frames();  // set-ups
    // No cell has the number 99, so finding it afterwards proves that the index was not written.
    LoadData::imageIndex = 99;
    engine::ObjectRef caller = c.caller ? t.world.find(c.caller) : nullptr;
    LoadData::ChangeScene(std::string("gallery"), std::string("G"), caller);
    // Checked before any further frame: the index is taken from the slider during the call, while
    // the info stage still stands.
    EXPECT_EQ(LoadData::imageIndex, c.imageIndex) << (c.caller ? c.caller : "no caller");
    t.frames();
    EXPECT_EQ(t.world.activeStage(), "gallery");
  }
}

TEST_F(Navigation, DontDestroyKeepsTheSoundObjectUnlessAnotherCarriesTheTag) {
  for (const int tagged : {1, 2}) {
    // The round before ended on the main screen, so each round starts from cleared state.
    LoadData::ResetState();
    t.loadStage("list", "<stage><object name='Sound' tag='Sound'/><object name='Sound' tag='Sound'/></stage>");
    // Leaves one tagged object for the first round and both for the second; the frames after it
    // complete the removal.
    if (tagged == 1) t.world.destroy(*t.world.findAllWithTag("Sound")[1]);
    t.frames();
    engine::ObjectRef sound = t.world.find("Sound");
    sound->add<DontDestroy>();
    t.frames();
    EXPECT_EQ(static_cast<bool>(sound), tagged == 1) << tagged << " tagged: with a second one it gives way";
    EXPECT_EQ(enginetest::logLines().back(), "Not Destroying") << "said before its first frame tick";
    go("main", "main");
    EXPECT_EQ(static_cast<bool>(sound), tagged == 1) << "a stage load leaves it";
  }
}

// A stage that does not read leaves the screen showing, its narration playing, and the navigation
// state as if the action had not happened: forward to it, to the gallery from a slider dot, back
// to it, and a language change whose back step leads to it (the language stays chosen).
TEST_F(Navigation, AStageThatDoesNotReadLeavesTheScreenAndTheStateAsTheyWere) {
  const std::string unreadable = "<stage><object name='Canvas'><Nope/></object></stage>";
  // With the slider at 7, a gallery opened from the dot would set the image index to 2, so the
  // gallery case also shows that this change is taken back.
  t.assets.stages["info"] = infoStage(7);
  const std::string gallery = t.assets.stages["gallery"];
  const struct {
    const char* action;
    const char* data;
    const char* caller;
    const char* unreadableStage;
    bool entryToIt;  // the latest history entry leads to that stage
  } cases[] = {{"broken", "B", nullptr, "broken", false},
               {"gallery", "G", "Dot Image", "gallery", false},
               {"back", "", nullptr, "broken", true},
               {"language", "en", nullptr, "broken", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    go("info", "I");
    t.frames();  // set-ups
    t.assets.stages[c.unreadableStage] = unreadable;
    // Puts an entry for the unreadable stage on top by hand, so that the back step, and the one a
    // language change takes, lead to it.
    if (c.entryToIt) Undo::stack.push_back(UndoItem{c.unreadableStage, "X", 7});
    engine::DisplayObject& sound = t.world.createRoot("Sound");
    t.world.markPersistent(sound);
    // References to the very objects on the screen: a stage rebuilt under the same name would
    // leave them false.
    const engine::ObjectRef narration = sound.ref(), shown = t.world.find("Image Slider");
    LoadData::imageIndex = 99;
    LoadData::lastSliderPosition = 5;
    // Taken anew in each round, because every visit to info may add an entry. The local name hides
    // the method, hence the explicit this.
    const History history = this->history();
    // The history pairs carry no slider position, so the one a forward step could overwrite is
    // compared separately.
    const float entryPosition = Undo::stack.back().lastSliderPosition;

    // Called directly and not through go, which would run frames: the state must be back in place
    // when the call returns.
    LoadData::ChangeScene(std::string(c.action), std::string(c.data), c.caller ? t.world.find(c.caller) : nullptr);
    EXPECT_EQ(LoadData::action, "info");
    EXPECT_EQ(LoadData::data, "I");
    EXPECT_EQ(LoadData::imageIndex, 99);
    EXPECT_EQ(LoadData::lastSliderPosition, 5);
    EXPECT_EQ(this->history(), history);
    EXPECT_EQ(Undo::stack.back().lastSliderPosition, entryPosition);
    EXPECT_NE(enginetest::logLines().back().find("Stage '" + std::string(c.unreadableStage) + "' not loaded"),
              std::string::npos);
    // Two frames show that no stage load was merely put off.
    t.frames(2);
    EXPECT_EQ(t.world.activeStage(), "info");
    EXPECT_TRUE(shown) << "the same screen";
    EXPECT_TRUE(narration) << "the narration plays on";

    t.world.destroy(sound);
    // Takes the hand-made entry off, or later rounds would find it in their history.
    if (c.entryToIt) Undo::stack.pop_back();
    t.assets.stages["gallery"] = gallery;
  }
  // The language is stored before the back step is tried, and the failed step does not undo it.
  EXPECT_EQ(prefs.get("language"), "en");
  EXPECT_EQ(LoadData::language, "en");
}
