/*
 * Tests the preferences file against odd values, damaged content, killed writers and unusual files
 * at its path. Each Preferences object reads the file when it is made, and set writes the change
 * back, so a second object on the same path shows what really reached the disk. Whatever can't be
 * read leaves the store empty but usable, with one line in the log. Where the exact content
 * matters, it is compared with the output of serialize.
 */
#include "platform/io/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "platform/io/Log.h"

using engine::Preferences;

TEST(Preferences, KeepValuesAcrossRunsWhateverTheyHold) {
  TempDir dir;
  // The folder "sub" doesn't exist yet, so the first write has to create it.
  const auto file = dir.path / "sub" / "preferences";
  {
    Preferences p(file);
    p.set("language", "de");
    // The length of 16 is given because the text holds a zero character, at which a plain literal
    // would end. Key and value also use the characters that have a meaning in the file: the equals
    // sign, the percent sign and line breaks.
    p.set("odd key=%", std::string("line\nbreak\r\0 = %", 16));
  }
  Preferences again(file);
  EXPECT_EQ(again.get("language"), "de");
  EXPECT_EQ(again.get("odd key=%"), std::string("line\nbreak\r\0 = %", 16));
  EXPECT_EQ(again.get("missing"), std::nullopt);
}

TEST(Preferences, ACorruptFileReadsAsEmptyAndIsLogged) {
  engine::Log::instance().setEcho(false);
  // In order: an empty file, no header line, no end line, a bad escape in a key, a line without an
  // equals sign, and text after the end. A single fault discards all values, even the readable
  // ones.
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
  // The first value is complete before any child starts, so there is an old value to fall back on
  // in the first round.
  Preferences(file).set("language", "rs");
  const std::string big(200000, 'x');  // long enough that a kill lands inside a write
  // The wait grows from 2 ms to 15.3 ms over the rounds, so the kills land at different points of
  // a write.
  for (int round = 0; round < 20; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Preferences p(file);
      // Never ends by itself: the child leaves this loop only by being killed. Alternating values
      // make every write a real change.
      for (int i = 0;; ++i) p.set("language", (i % 2 == 0 ? "de" : "en") + big);
    }
    ::usleep(static_cast<useconds_t>(2000 + round * 700));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    Preferences after(file);
    const auto v = after.get("language");
    // A file cut short would read as empty and fail here. The comparison after it rules out a mix
    // of two values.
    ASSERT_TRUE(v.has_value()) << "round " << round;
    EXPECT_TRUE(*v == "rs" || *v == "de" + big || *v == "en" + big) << "round " << round;
  }
}

namespace {

// Read as binary, so that the bytes compare exactly with what serialize gives.
std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(Preferences, ASpecialFileAtThePathIsNeitherReadNorReplaced) {
  engine::Log::instance().setEcho(false);
  TempDir dir;
  const auto fifo = dir.path / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A link to a device that never ends, next to a pipe that nobody writes to: one would be read
  // without end, the other would block.
  const auto zero = dir.path / "zero";
  std::filesystem::create_symlink("/dev/zero", zero);
  for (const auto& file : {fifo, zero}) {
    engine::Log::instance().clear();
    Preferences p(file);  // would wait for a writer, or read for ever
    p.set("language", "de");
    EXPECT_EQ(p.get("language"), "de") << file;
    const auto lines = engine::Log::instance().lines();
    // One line for both opening and setting: the value is kept in memory and the set adds no
    // complaint of its own.
    ASSERT_EQ(lines.size(), 1u) << file;
    EXPECT_NE(lines[0].find("not a regular file; preferences are kept in memory only"), std::string::npos) << lines[0];
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_symlink(zero));
}

TEST(Preferences, AFileLargerThanAnyThisStoreWritesIsNotReadAndIsReplacedOnce) {
  engine::Log::instance().setEcho(false);
  // Once with plain rubbish one byte over the limit, once with 40000 valid entries of some 30
  // bytes each, which also pass 1.0 MB. Size alone decides, even if the content could be read.
  for (const bool wellFormed : {false, true}) {
    TempDir dir;
    const auto file = dir.path / "preferences";
    std::map<std::string, std::string, std::less<>> many;
    for (int i = 0; i < 40000; ++i) many["key" + std::to_string(i)] = "a value of some length";
    dir.write("preferences", wellFormed ? Preferences::serialize(many) : std::string(Preferences::kLargestFile + 1, 'x'));
    engine::Log::instance().clear();
    Preferences p(file);
    EXPECT_TRUE(p.all().empty());
    const auto lines = engine::Log::instance().lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("more than the 1.0 MB such a file may hold; starting with none"), std::string::npos)
        << lines[0];
    p.set("language", "en");
    // Only the new value is in the file; nothing of the oversized content is carried over.
    EXPECT_EQ(contentsOf(file), Preferences::serialize({{"language", "en"}}));
  }
}

TEST(Preferences, ALinkedFileIsWrittenThroughAndStaysALink) {
  TempDir dir;
  std::filesystem::create_directories(dir.path / "elsewhere");
  const auto target = dir.path / "elsewhere" / "real";
  const auto link = dir.path / "preferences";
  // The folder exists but the file does not, so the first write has to create the file at the far
  // end of the link.
  std::filesystem::create_symlink(target, link);  // leads nowhere yet
  Preferences(link).set("language", "de");
  ASSERT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(contentsOf(target), Preferences::serialize({{"language", "de"}}));
  Preferences again(link);
  EXPECT_EQ(again.get("language"), "de");
  again.set("language", "en");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  // Read through the real path, to show that the second write also went to the target and did not
  // replace the link.
  EXPECT_EQ(Preferences(target).get("language"), "en");
}

TEST(Preferences, TemporariesOfWritersThatDiedAreRemovedAtTheNextStart) {
  TempDir dir;
  // Gives a process id that no longer belongs to a running process, once the child has been waited
  // for.
  const pid_t dead = ::fork();
  ASSERT_GE(dead, 0);
  // Leaves at once, without running the exit handlers and flushing the buffers copied from the
  // test process.
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const std::string deadTemp = "preferences.tmp" + std::to_string(dead);
  // The parent of the test process is still running, so a temporary with its id counts as in use.
  const std::string liveTemp = "preferences.tmp" + std::to_string(::getppid());
  // The last two don't fit the pattern: one has no plain number after "tmp", the other belongs to
  // a different file name. Both must be left alone.
  for (const std::string& name : {deadTemp, liveTemp, std::string("preferences.tmpx1"), std::string("other.tmp1")})
    dir.write(name, "half");
  Preferences p(dir.path / "preferences");
  EXPECT_FALSE(std::filesystem::exists(dir.path / deadTemp));
  EXPECT_TRUE(std::filesystem::exists(dir.path / liveTemp)) << "its writer may still be at work";
  EXPECT_TRUE(std::filesystem::exists(dir.path / "preferences.tmpx1"));
  EXPECT_TRUE(std::filesystem::exists(dir.path / "other.tmp1"));
}
