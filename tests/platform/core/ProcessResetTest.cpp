/*
 * Checks that named resets run in the order first registered, and that registering a name again
 * swaps the function but keeps its place.
 */
#include "platform/core/ProcessReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(ProcessReset, RunsInRegistrationOrderAndARepeatedNameReplacesItsReset) {
  std::vector<std::string> ran;
  engine::registerProcessReset("test.first", [&] { ran.push_back("first"); });
  engine::registerProcessReset("test.second", [&] { ran.push_back("second"); });
  engine::registerProcessReset("test.first", [&] { ran.push_back("first again"); });
  engine::runProcessResets();
  EXPECT_EQ(ran, (std::vector<std::string>{"first again", "second"}));
  const auto owners = engine::processResetOwners();
  EXPECT_EQ(std::count(owners.begin(), owners.end(), "test.first"), 1);
  // The earlier functions hold a reference to the local ran, so empty ones replace them before it
  // goes.
  engine::registerProcessReset("test.first", [] {});
  engine::registerProcessReset("test.second", [] {});
}

}  // namespace
