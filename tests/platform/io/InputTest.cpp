/*
 * Drives the input state frame by frame with raw contacts and checks what the rest of the program
 * would read from it. Each update is one frame and compares the contacts with those of the frame
 * before, so phases and movement depend on the order of the calls. Touches also feed the pointer.
 */
#include "platform/io/Input.h"

#include <gtest/gtest.h>

#include "platform/core/Failure.h"

using engine::RawInput;
using engine::TouchPhase;

TEST(Input, TouchesGoThroughTheirPhasesAndFeedThePointer) {
  engine::InputState in;
  RawInput raw;
  // A contact is an id and a position. Keeping the id 7 in the next update makes it the same
  // touch.
  raw.contacts.push_back({7, {100, 200}});
  in.update(raw);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(in.pointerDown());
  raw.contacts[0].position = {110, 190};
  in.update(raw);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
  // From (100, 200) to (110, 190). The same 10 to the right reads as 1.0 on the "Mouse X" axis.
  EXPECT_EQ(in.touch(0).deltaPosition, engine::Vector2(10, -10));
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 1.0f);
  EXPECT_FALSE(in.pointerDown());
  EXPECT_TRUE(in.pointerHeld());
  // The same contacts once more: a touch that is held without moving.
  in.update(raw);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
  // A contact that is gone is still reported for one frame, as ended, so its release can be
  // noticed. Only the update after that removes it.
  in.update({});
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(in.pointerUp());
  in.update({});
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_THROW(in.touch(0), engine::Failure);
  EXPECT_THROW(in.axis("Jump"), engine::Failure);
}

TEST(Input, WithMultiTouchOffOnlyOneTouchIsReported) {
  engine::InputState in;
  RawInput raw;
  raw.contacts = {{0, {1, 1}}, {1, {2, 2}}};
  in.update(raw);
  EXPECT_EQ(in.touchCount(), 2);
  // Takes effect on the next read without another update, and the second index becomes invalid at
  // once.
  in.multiTouchEnabled = false;
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_THROW(in.touch(1), engine::Failure);
}

TEST(Input, TheBackKeyIsDownInOneFrameOnly) {
  engine::InputState in;
  RawInput raw;
  raw.backKeyPressed = true;
  in.update(raw);
  EXPECT_TRUE(in.backKeyDown());
  in.update({});
  EXPECT_FALSE(in.backKeyDown());
}
