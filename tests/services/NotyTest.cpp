/*
 * Checks the life of a Noty toast: where it is placed, what it takes from its template, and when
 * it goes away. Show() puts a toast into the current stage, the first frame sets it up and starts
 * its clock, and later frames or a click on one of its buttons close it. The tests count frames of
 * 1/60 s as their clock and find toasts through the fixture's toast().
 */
#include "services/Noty.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/Registration.h"
#include "platform/io/ResourceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// The tests reach the parts by position: 0 the icon, 1 the message, 2 and 3 the two close buttons.
// The template's own picture and text are distinct values, so a test can tell whether Show()
// replaced them.
constexpr const char* kTemplate = R"(<template>
  <object name="Noty" anchors="stretch" size="0 0"><Image/>
    <object name="Icon" size="64 64"><Image picture="ui/Template"/></object>
    <object name="Message" size="600 100"><Text text="template text"/></object>
    <object name="Close" size="64 64"><Image/><Button/></object>
    <object name="Ok" size="200 64"><Image/><Button/></object>
  </object>
</template>)";

// The store gets no root, so no icon can be found in it. The template has to be in the assets
// before a toast is shown.
class Toasts : public ::testing::Test {
 protected:
  void SetUp() override {
    guide::registerComponents();
    t.world.setStore(&store);
    t.assets.templates["Prefabs/Noty"] = kTemplate;
    t.loadStage("s", R"(<stage><object name="Canvas" rect="true" anchors="stretch" size="0 0">
      <object name="body" anchors="stretch" size="0 0"/></object></stage>)");
  }
  // Returns the k-th toast that is not being destroyed, or null if there are fewer. The count goes
  // up only for such toasts, so after the first one closes, the second becomes number 0.
  engine::DisplayObject* toast(int k = 0) {
    int seen = 0;
    for (auto* o : t.world.everything())
      if (o->tryGet<Noty>() != nullptr && !o->destroying() && seen++ == k) return o;
    return nullptr;
  }
  enginetest::TestWorld t;
  engine::ResourceStore store;
};

}  // namespace

TEST_F(Toasts, ATenSecondToastIsThereAtTenSecondsAndGoneJustAfter) {
  Noty::Show(std::string("No Internet!"), 10, "ui/Info", 0, 0, 0);
  t.frames();  // set-up: the clock starts here
  engine::DisplayObject* n = toast();
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->parent()->name(), "body");
  EXPECT_EQ(n->child(1).get<engine::Text>().text, "No Internet!");
  EXPECT_EQ(n->child(0).get<engine::Image>().picture, "ui/Template") << "a missing icon keeps the template's";
  EXPECT_EQ(n->get<engine::Image>().color, (engine::Color{0, 0, 0, 220.0f / 255.0f}));
  // Offsets from the stretched parent: 25 units free on the left and right, 120 below and 80
  // above.
  EXPECT_EQ(engine::offsetMin(n->rect()), engine::Vector2(25, 120));
  EXPECT_EQ(engine::offsetMax(n->rect()), engine::Vector2(-25, -80));
  // 600 frames of 1/60 s make 10 s: the toast is still there when the time is just reached, and
  // the next frame removes it.
  t.frames(600);  // exactly 10 s after the set-up
  EXPECT_NE(toast(), nullptr);
  t.frames();
  EXPECT_EQ(toast(), nullptr);
}

TEST_F(Toasts, AToastAsksForTheFrameThatClosesItSoASleepingLoopWakesForIt) {
  Noty::Show(std::string("Saved"), 3, "ui/Info", 0, 0, 0);
  t.frames(2);
  // Headless, the local clock is the frame clock: 1/60 s has passed since the set-up.
  ASSERT_TRUE(t.world.nextFrameDue());
  // The closing frame is due 3 s after the set-up, and one frame of that has passed, so about
  // 2.983 s remain.
  EXPECT_NEAR(*t.world.nextFrameDue() - t.world.time(), 3 - 1.0 / 60, 1e-6);
  // Skips the wait without running frames; the extra 0.001 s puts the clock past the due time, so
  // a single frame is enough.
  t.world.passIdleTime(*t.world.nextFrameDue() - t.world.time() + 0.001);
  t.frames();
  EXPECT_EQ(toast(), nullptr);
}

TEST_F(Toasts, EitherCloseButtonClosesItsOwnToastOnly) {
  Noty::Show(std::string("first"), 0, "ui/Info", 1, 1, 1);
  Noty::Show(std::nullopt, -5, "ui/Info", 1, 1, 1);
  t.frames();
  ASSERT_NE(toast(1), nullptr);
  EXPECT_EQ(toast(1)->child(1).get<engine::Text>().text, "template text") << "no message keeps the template's text";
  // 6000 frames are 100 s, far beyond the lifetimes used in the other tests.
  t.frames(6000);
  ASSERT_NE(toast(1), nullptr) << "0 and less stay until closed";
  // Closes the first toast by its last button; the one left moves up to number 0 and is closed by
  // the other button.
  toast(0)->child(3).get<engine::Button>().click();
  t.frames();
  ASSERT_NE(toast(0), nullptr);
  EXPECT_EQ(toast(1), nullptr);
  toast(0)->child(2).get<engine::Button>().click();
  // No frame runs in between: toast() already skips an object marked as being destroyed.
  EXPECT_EQ(toast(0), nullptr) << "closing hides it at once";
}

TEST_F(Toasts, WithoutBodyTheToastGoesUnderTheCanvas) {
  t.loadStage("bare", R"(<stage><object name="Canvas" rect="true" anchors="stretch" size="0 0"/></stage>)");
  // An empty string is a message, unlike std::nullopt, which leaves the template's text in place.
  Noty::Show(std::string(""), 3, "ui/Info", 0, 0, 0);
  t.frames();
  ASSERT_NE(toast(), nullptr);
  EXPECT_EQ(toast()->parent()->name(), "Canvas");
  EXPECT_EQ(toast()->child(1).get<engine::Text>().text, "") << "an empty message clears the template's text";
}
