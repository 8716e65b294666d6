// The sample guide's row of years, driven as a visitor would: the history page's timeline button,
// drags of the row, and Back.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/Driver.h"
#include "app/Registration.h"
#include "platform/io/Log.h"

namespace {

std::vector<std::string> drive(const std::string& script) {
  engine::Log::instance().setEcho(false);
  engine::Log::instance().clear();
  guide::resetProcessState();
  guide::AppOptions options;
  options.content = std::string(GUIDE_SOURCE_DIR) + "/content";
  options.preferences = std::filesystem::temp_directory_path() / ("guide-timeline-test-" + std::to_string(::getpid()));
  std::filesystem::remove(*options.preferences);
  std::ostringstream out;
  {
    guide::App app(options);
    guide::Driver driver(app, out);
    std::istringstream in(script);
    EXPECT_EQ(driver.run(in), 0) << out.str();
  }
  std::filesystem::remove(*options.preferences);
  std::vector<std::string> answers;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) answers.push_back(line);
  return answers;
}

// The number after `"key": {"x": ` in a find answer: the x of the rectangle or of the scale.
float xOf(const std::string& answer, const std::string& key) {
  const std::string at = "\"" + key + "\": {\"x\": ";
  const auto p = answer.find(at);
  EXPECT_NE(p, std::string::npos) << answer;
  return p == std::string::npos ? 0 : std::stof(answer.substr(p + at.size()));
}

}  // namespace

TEST(TimelineStage, SnapsToTheYearUnderTheMarkerAfterSlowDragsAndFlings) {
  // The panel's rectangle is 260 wide, centred at x = 540 when the first year is under the marker.
  const auto a = drive(
      "tap footer/3\nwait 1\ntap footer/2\nwait 1\n"
      "state\nfind Panel\nfind Year#0\nfind Year#1\n"
      "drag Row -260 0 120\nwait 2\nfind Panel\nfind Year#0\nfind Year#1\n"  // slow: about 130 units a second
      "drag Row -800 0 5\nwait 4\nfind Panel\nfind Year#7\n"                  // a fling, past the last year
      "drag Row 4000 0 5\nwait 4\nfind Panel\nfind Year#0\n"                  // past the start: back to it
      "log\ntap header/Back\nwait 1\nstate\n");
  ASSERT_EQ(a.size(), 13u);
  EXPECT_EQ(a[0].find("{\"stage\": \"timeline\""), 0u) << a[0];
  EXPECT_NEAR(xOf(a[1], "rect"), 410, 0.5);
  EXPECT_GT(xOf(a[2], "scale"), 1);
  EXPECT_LT(xOf(a[3], "scale"), 0.85);

  EXPECT_NEAR(xOf(a[4], "rect"), 410 - 260, 0.5) << "the next year";
  EXPECT_LT(xOf(a[5], "scale"), 0.85);
  EXPECT_GT(xOf(a[6], "scale"), 1);

  EXPECT_NEAR(xOf(a[7], "rect"), 410 - 7 * 260, 0.5) << "the last year";
  EXPECT_GT(xOf(a[8], "scale"), 1);

  EXPECT_NEAR(xOf(a[9], "rect"), 410, 0.5) << "the first year";
  EXPECT_GT(xOf(a[10], "scale"), 1);

  // The list of pictures below: eight events of 600, 20 above and below, and room for a narration
  // bar at the end.
  for (const char* line : {"\"Event > 1080x600\"", "\"Suma: 4800\"", "\"Stari: 600\"", "\"Novi: 5000\""})
    EXPECT_NE(a[11].find(line), std::string::npos) << line;

  EXPECT_EQ(a[12].find("{\"stage\": \"infoAlt\", \"action\": \"infoAlt\", \"data\": \"history\""), 0u)
      << "Back returns to the history page: " << a[12];
}
