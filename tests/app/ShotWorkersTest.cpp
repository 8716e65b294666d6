// The drawing processes of `guide shots`: every shot asked for comes back once, one whose process
// dies comes back failed with how it died, and the messages carry any bytes.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "app/ShotMessages.h"
#include "app/ShotWorkers.h"

namespace guide {
namespace {

// Draws nothing: answers each key with a shot that names it, and dies on the screens told to.
int fakeServe(LineChannel& parent) {
  // The first message settles whether the process can draw: "ready" is followed by the lines that
  // `startLog()` hands out, while "unable" carries a reason.
  parent.send({"ready", "started"});
  // An empty result from `receive()` ends the loop, and the process then finishes with status 0.
  while (auto message = parent.receive()) {
    const auto key = readDrawMessage(*message);
    if (!key) return 1;
    // SIGKILL cannot be caught, so no answer is sent for this key. `_exit` likewise leaves at
    // once, without running the exit handlers of the test process.
    if (key->screen.data == "killed") ::raise(SIGKILL);
    if (key->screen.data == "exits") ::_exit(3);
    Shot shot;
    shot.hasStage = shot.written = true;
    shot.language = key->language;
    shot.log = {"drew " + key->screen.data};
    parent.send(shotMessage(*key, shot));
  }
  return 0;
}

TEST(ShotWorkers, EveryShotComesBackOnceAndADeadProcessFailsOnlyItsOwn) {
  ShotWorkers workers(3, fakeServe);
  ASSERT_FALSE(workers.unable());
  EXPECT_EQ(workers.startLog(), std::vector<std::string>{"started"});
  const std::vector<std::string> names{"a", "killed", "b", "c", "exits", "d", "e", "f"};
  // Eight names in two languages make 16 shots, and four of them end their process. That is more
  // deaths than the three workers, so the rest can only come back if dead processes are replaced.
  for (const std::string& name : names)
    for (const char* language : {"en", "de"}) workers.submit({language, {"list", name}});
  std::map<ShotKey, Shot> back;
  for (std::size_t i = 0; i < names.size() * 2; ++i) {
    auto [key, shot] = workers.next();
    // Shots may return in any order, so they are gathered by key. A repeated key fails here, and
    // 16 different keys out of 16 calls mean that none was lost.
    EXPECT_TRUE(back.emplace(key, shot).second) << key.screen.data << " came back twice";
  }
  ASSERT_EQ(back.size(), names.size() * 2);
  for (const auto& [key, shot] : back) {
    if (key.screen.data == "killed") {
      EXPECT_FALSE(shot.written);
      EXPECT_EQ(shot.error, "the drawing process stopped while drawing it: killed by signal 9 (Killed)");
    } else if (key.screen.data == "exits") {
      EXPECT_EQ(shot.error, "the drawing process stopped while drawing it: ended with status 3");
    } else {
      EXPECT_TRUE(shot.written) << key.screen.data << ": " << shot.error;
      EXPECT_EQ(shot.log, std::vector<std::string>{"drew " + key.screen.data});
    }
  }
}

TEST(ShotWorkers, AProcessThatCannotDrawSaysWhy) {
  ShotWorkers workers(2, [](LineChannel& parent) {
    parent.send({"unable", "no GL context"});
    return 1;
  });
  EXPECT_EQ(workers.unable(), "no GL context");
}

TEST(ShotMessages, AShotCrossesWithAnyBytesAndACutMessageIsRefused) {
  // A backslash followed by the letter n stands beside a real newline, so an encoding that left
  // backslashes alone would mix the two up. The empty strings and the use without a kind further
  // down are values a careless message would drop.
  const ShotKey key{"de", {"list", "tab\there\\n and\nnewline"}};
  Shot shot;
  shot.hasStage = true;
  shot.error = "disc\\full";
  shot.language = "en";
  shot.links = {{"info", "a\tb"}, {"gallery", ""}};
  shot.uses = {{"Pictures/x", engine::ResourceKind::Picture}, {"data/en/a", std::nullopt}};
  shot.log = {"picture 'Pictures/y' cannot be shown: not found", ""};
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  LineChannel a(ends[0]), b(ends[1]);
  ASSERT_TRUE(a.send(shotMessage(key, shot)));
  const auto fields = b.receive();
  ASSERT_TRUE(fields);
  const auto read = readShotMessage(*fields);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->first, key);
  EXPECT_EQ(read->second.error, shot.error);
  EXPECT_EQ(read->second.links, shot.links);
  EXPECT_EQ(read->second.uses, shot.uses);
  EXPECT_EQ(read->second.log, shot.log);
  auto cut = *fields;
  // Ten fields end partway through the links, so the reader must notice that fewer fields follow
  // than were announced.
  cut.resize(10);  // within the links
  EXPECT_FALSE(readShotMessage(cut));
  // A draw message with a language but no screen is refused too.
  EXPECT_FALSE(readDrawMessage({"draw", "en"}));
}

}  // namespace
}  // namespace guide
