// The browser is given the address as one argument, and only web addresses.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "TestPictures.h"
#include "platform/backend/window/DesktopSystemServices.h"
#include "platform/io/Log.h"

namespace engine::backend {
namespace {

struct AddressCase {
  const char* address;
  bool openable;
};
class Addresses : public ::testing::TestWithParam<AddressCase> {};
TEST_P(Addresses, OnlyWebAndMailAddressesOpen) {
  EXPECT_EQ(isOpenableAddress(GetParam().address), GetParam().openable) << GetParam().address;
}
// The scheme is compared without regard to case, and a line break is refused even in a web
// address. Paths, file addresses and text that looks like an option have no accepted scheme.
INSTANTIATE_TEST_SUITE_P(Cases, Addresses,
                         ::testing::Values(AddressCase{"https://example.org/a?b=c", true},
                                           AddressCase{"HTTP://example.org", true},
                                           AddressCase{"mailto:info@example.org", true},
                                           AddressCase{"file:///etc/passwd", false},
                                           AddressCase{"/usr/bin/xterm", false},
                                           AddressCase{"--help", false},
                                           AddressCase{"javascript:alert(1)", false},
                                           AddressCase{"https://example.org/\nsecond", false},
                                           AddressCase{"", false}));

// Puts a small shell script in the place of the desktop's opener. It writes the number of its
// arguments and the first of them to "args", so a test can see exactly what was passed.
class Opening : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::instance().setEcho(false);
    opener_ = folder_.path() / "opener";
    std::ofstream script(opener_);
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << (folder_.path() / "args").string() << "\"\n";
    // The script must be closed before it is run: the text has to reach the disk, and Linux
    // refuses to execute a file that is still open for writing.
    script.close();
    ::chmod(opener_.c_str(), 0755);
  }
  // Gives an empty string when the opener never ran, since there is no file to read then.
  std::string recorded() {
    std::ifstream in(folder_.path() / "args");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fixtures::TempFolder folder_;
  std::filesystem::path opener_;
};

TEST_F(Opening, TheAddressIsOneArgumentAndNoShellSeesIt) {
  DesktopSystemServices services(opener_.string());
  // A shell would split this at the space and the semicolon and run the commands in it. A count of
  // 1 and the unchanged text show that it arrived whole, and a file named "pwned" would betray a
  // shell.
  const std::string address = "https://example.org/a b;touch pwned $(id) 'q'";
  services.openUrl(address);
  // The opener runs as a process of its own, so its file is complete only after this wait.
  services.waitForOpeners();
  EXPECT_EQ(recorded(), "1\n" + address + "\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(Opening, RefusedAddressesAreLoggedAndNothingStarts) {
  DesktopSystemServices services(opener_.string());
  // Empties the log first, so that the count below covers this one call.
  Log::instance().takeNew();
  services.openUrl("file:///etc/passwd");
  // Without the wait, a missing file could just mean that an opener had not finished yet.
  services.waitForOpeners();
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "args"));
  EXPECT_EQ(Log::instance().takeNew().size(), 1u);
}

TEST_F(Opening, AMissingOpenerIsLoggedNotThrown) {
  DesktopSystemServices services((folder_.path() / "no-such-opener").string());
  Log::instance().takeNew();
  services.openUrl("https://example.org");
  // The log is counted only after the wait, so a failure reported late is not missed.
  services.waitForOpeners();
  EXPECT_EQ(Log::instance().takeNew().size(), 1u);
}

TEST(DesktopServices, OrientationRequestsAreTakenOnceAndQuitSticks) {
  DesktopSystemServices services;
  EXPECT_FALSE(services.takeOrientationRequest());
  services.setOrientation(Orientation::LandscapeLeft);
  EXPECT_EQ(services.orientation(), Orientation::LandscapeLeft);
  // Taking the request clears it, so a caller that asks again gets nothing until a new orientation
  // is set.
  EXPECT_EQ(services.takeOrientationRequest(), Orientation::LandscapeLeft);
  EXPECT_FALSE(services.takeOrientationRequest());
  EXPECT_TRUE(services.networkReachable());
  EXPECT_FALSE(services.quitRequested());
  services.quit();
  EXPECT_TRUE(services.quitRequested());
}

}  // namespace
}  // namespace engine::backend
