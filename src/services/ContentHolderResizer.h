#pragma once
#include "platform/core/Component.h"

// Fits a scrolling content holder to the height of its children: on each of its first ten frame
// ticks it sets the holder's height to (sum of the children's heights - menupad + 2 * padding) /
// divider and scrolls the scroll view around the holder back to its start.
class ContentHolderResizer : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ContentHolderResizer";
  static constexpr int kResizes = 10;

  int padding = 10;   // added twice to the height
  int menupad = 200;  // subtracted from the height
  int divider = 1;    // the height is divided by it

  // A divider of 0 would divide by zero: such a holder keeps its height. Stage files are checked
  // with the same rule.
  static bool acceptsDivider(int value) { return value != 0; }

  void tick() override;
  int resizesMade() const { return done; }

 private:
  void Resize();

  int done = 0;  // resizes made so far
  bool refusalLogged_ = false;
};
