#include "platform/io/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "platform/io/Log.h"

using engine::Preferences;

TEST(Preferences, KeepValuesAcrossRunsWhateverTheyHold) {
  TempDir dir;
  const auto file = dir.path / "sub" / "preferences";
  {
    Preferences p(file);
    p.set("language", "de");
    p.set("odd key=%", std::string("line\nbreak\r\0 = %", 16));
  }
  Preferences again(file);
  EXPECT_EQ(again.get("language"), "de");
  EXPECT_EQ(again.get("odd key=%"), std::string("line\nbreak\r\0 = %", 16));
  EXPECT_EQ(again.get("missing"), std::nullopt);
}

TEST(Preferences, ACorruptFileReadsAsEmptyAndIsLogged) {
  engine::Log::instance().setEcho(false);
  const char* corrupt[] = {"", "language=de\n", "guide-preferences 1\nlanguage=de\n",
                           "guide-preferences 1\nlanguage%zz=de\nend\n", "guide-preferences 1\nnoequals\nend\n",
                           "guide-preferences 1\nend\ntrailing"};
  for (const char* text : corrupt) {
    TempDir dir;
    dir.write("preferences", text);
    engine::Log::instance().clear();
    Preferences p(dir.path / "preferences");
    EXPECT_TRUE(p.all().empty()) << text;
    ASSERT_EQ(engine::Log::instance().lines().size(), 1u) << text;
  }
}

TEST(Preferences, AWriterKilledMidWayLeavesTheOldOrTheNewValue) {
  TempDir dir;
  const auto file = dir.path / "preferences";
  Preferences(file).set("language", "rs");
  const std::string big(200000, 'x');  // long enough that a kill lands inside a write
  for (int round = 0; round < 20; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Preferences p(file);
      for (int i = 0;; ++i) p.set("language", (i % 2 == 0 ? "de" : "en") + big);
    }
    ::usleep(static_cast<useconds_t>(2000 + round * 700));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    Preferences after(file);
    const auto v = after.get("language");
    ASSERT_TRUE(v.has_value()) << "round " << round;
    EXPECT_TRUE(*v == "rs" || *v == "de" + big || *v == "en" + big) << "round " << round;
  }
}
