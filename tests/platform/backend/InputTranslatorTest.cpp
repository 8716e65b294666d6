// SDL events to the engine's raw input, from synthetic events.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/backend/window/InputTranslator.h"

namespace engine::backend {
namespace {

// Feeds made-up SDL events to an InputTranslator and checks the RawInput it hands out for each
// frame. Events gather through `handle` until `takeFrame` returns them as one frame's input. Held
// contacts and buttons carry over to later frames, while wheel notches and the back key count for
// one. The order of `handle` and `takeFrame` calls is therefore what each test is about.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// `which` names the mouse. SDL_TOUCH_MOUSEID there marks a mouse event that SDL made from a touch;
// the default 0 stands for a real mouse.
SDL_Event button(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event key(SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

class Translating : public ::testing::Test {
 protected:
  // Window units are half of drawable pixels, so mouse coordinates double on the way. Finger
  // coordinates are fractions from 0 to 1 and scale by the drawable size alone.
  void SetUp() override { input_.setSizes({540, 960}, {1080, 1920}); }  // a high-DPI window
  InputTranslator input_;
};

TEST_F(Translating, TouchesBecomeContactsWithSmallIdsInDrawablePixelsYUp) {
  input_.handle(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
  input_.handle(finger(SDL_FINGERDOWN, 77, 0.5f, 1.0f));
  RawInput raw = input_.takeFrame();
  ASSERT_EQ(raw.contacts.size(), 2u);
  EXPECT_EQ(raw.contacts[0].id, 0);
  // x is 0.25 * 1080 = 270. SDL counts y from the top, so it is (1 - 0.25) * 1920 = 1440.
  EXPECT_EQ(raw.contacts[0].position, Vector2(270, 1440));
  EXPECT_EQ(raw.contacts[1].id, 1);
  EXPECT_EQ(raw.contacts[1].position, Vector2(540, 0));

  input_.handle(finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
  input_.handle(finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f));
  raw = input_.takeFrame();
  ASSERT_EQ(raw.contacts.size(), 1u);
  // The remaining finger moves to the front of the list but keeps id 1: follow a contact by its
  // id, not by its index.
  EXPECT_EQ(raw.contacts[0].id, 1);
  EXPECT_EQ(raw.contacts[0].position, Vector2(540, 960));

  input_.handle(finger(SDL_FINGERDOWN, 5, 0, 0));  // takes the freed id
  raw = input_.takeFrame();
  ASSERT_EQ(raw.contacts.size(), 2u);
  // The new contact gets the smallest free id, 0, yet stands after the older one, so the list is
  // not sorted by id.
  EXPECT_EQ(raw.contacts[1].id, 0);
}

TEST_F(Translating, ATapBetweenTwoFramesIsSeenForOneFrame) {
  // Down and up both arrive before the first frame is taken. The press is shown first and the
  // release held back one frame, or a quick tap would be lost.
  input_.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  input_.handle(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
  EXPECT_EQ(input_.takeFrame().contacts.size(), 1u);
  EXPECT_EQ(input_.takeFrame().contacts.size(), 0u);

  input_.handle(button(SDL_MOUSEBUTTONDOWN, 10, 10));
  input_.handle(button(SDL_MOUSEBUTTONUP, 10, 10));
  EXPECT_TRUE(input_.takeFrame().mouseButton);
  EXPECT_FALSE(input_.takeFrame().mouseButton);
}

// The window loop sleeps only once the next frame would see the same input as the last one.
TEST_F(Translating, InputSettlesOnlyOnceAFrameHasSeenTheLastChange) {
  // Counts the frames taken until `next`, which looks ahead without taking, equals the last one. A
  // tap gives 1: the first frame has the press, `next` has the release, and after one more frame
  // they agree. The limit of 5 ends the loop if input never settles.
  const auto settlesAfterFrames = [&] {
    int frames = 0;
    for (RawInput last = input_.takeFrame(); frames < 5 && !(input_.next() == last); last = input_.takeFrame())
      ++frames;
    return frames;
  };
  input_.handle(button(SDL_MOUSEBUTTONDOWN, 10, 10));
  input_.handle(button(SDL_MOUSEBUTTONUP, 10, 10));
  EXPECT_EQ(settlesAfterFrames(), 1) << "the release comes in the frame after the press";
  input_.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  input_.handle(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
  EXPECT_EQ(settlesAfterFrames(), 1);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  wheel.wheel.preciseY = 1;
  input_.handle(wheel);
  EXPECT_EQ(settlesAfterFrames(), 1) << "the wheel's notches count for one frame";
  input_.handle(key(SDL_SCANCODE_ESCAPE));
  EXPECT_EQ(settlesAfterFrames(), 1);
  input_.handle(button(SDL_MOUSEBUTTONDOWN, 10, 10));
  EXPECT_EQ(settlesAfterFrames(), 0) << "a button held still is settled";
}

TEST_F(Translating, MouseIsFlippedAndScaledAndTouchMiceAreIgnored) {
  input_.handle(button(SDL_MOUSEBUTTONDOWN, 100, 60));
  RawInput raw = input_.takeFrame();
  EXPECT_TRUE(raw.hasMouse);
  EXPECT_TRUE(raw.mouseButton);
  // Doubled for the high-DPI window and turned over: x = 100 * 2 and y = 1920 - 60 * 2.
  EXPECT_EQ(raw.mousePosition, Vector2(200, 1800));
  input_.handle(button(SDL_MOUSEBUTTONUP, 300, 300, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(input_.takeFrame().mouseButton);  // still held: that release came from a touch
  // The release of another button must not lift the left one, which is still down from the start
  // of the test.
  SDL_Event right = button(SDL_MOUSEBUTTONUP, 0, 0);
  right.button.button = SDL_BUTTON_RIGHT;
  input_.handle(right);
  EXPECT_TRUE(input_.takeFrame().mouseButton);
}

TEST_F(Translating, WheelNotchesAddUpOverAFrame) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = 1;
  e.wheel.preciseY = 1.0f;
  input_.handle(e);
  input_.handle(e);
  // A flipped wheel reports the opposite sign, so this notch counts as -1 and the frame's sum is 1
  // + 1 - 1 = 1.
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  input_.handle(e);
  EXPECT_FLOAT_EQ(input_.takeFrame().wheel, 1.0f);
  EXPECT_FLOAT_EQ(input_.takeFrame().wheel, 0.0f);
}

TEST_F(Translating, EscapeAndTheAndroidBackKeyAreTheBackKeyOncePerPress) {
  for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
    input_.handle(key(code));
    EXPECT_TRUE(input_.takeFrame().backKeyPressed);
    input_.handle(key(code, 1));  // held down: repeats are not presses
    EXPECT_FALSE(input_.takeFrame().backKeyPressed);
  }
  input_.handle(key(SDL_SCANCODE_BACKSPACE));
  EXPECT_FALSE(input_.takeFrame().backKeyPressed);
}

TEST_F(Translating, LosingFocusLiftsEverything) {
  input_.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  input_.handle(button(SDL_MOUSEBUTTONDOWN, 1, 1));
  EXPECT_EQ(input_.takeFrame().contacts.size(), 1u);
  // No finger-up or button-up event follows; the window event alone must clear both the contact
  // and the mouse button.
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input_.handle(e);
  const RawInput raw = input_.takeFrame();
  EXPECT_TRUE(raw.contacts.empty());
  EXPECT_FALSE(raw.mouseButton);
}

TEST_F(Translating, OddCoordinatesStayOnScreenAndClosingIsAQuit) {
  // The x that is not a number becomes 0. The y of 7 is limited to 1, the bottom edge in SDL's
  // terms, and so 0 once turned over.
  input_.handle(finger(SDL_FINGERDOWN, 1, std::nanf(""), 7.0f));
  EXPECT_EQ(input_.takeFrame().contacts.at(0).position, Vector2(0, 0));
  EXPECT_FALSE(input_.quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  input_.handle(quit);
  EXPECT_TRUE(input_.quitRequested());
}

}  // namespace
}  // namespace engine::backend
