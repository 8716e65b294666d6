// Reading the settings document and its theme colours.

#include "documents/DocumentReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace Assets::Scripts::Entities;

// The bytes are read in binary so that the reader gets the file unchanged, line ends and encoding
// included. A file that cannot be opened is not reported here: the result is then an empty string,
// which readSettings refuses.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(GUIDE_SOURCE_DIR) + "/tests/fixtures/documents/" + name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(SettingsReader, ReadsTitleThemeAndDefaultLanguage) {
    const auto result = readSettings(fixture("settings.xml"));
    ASSERT_TRUE(result) << result.error().message;
    const Settings& settings = result.value();
    EXPECT_EQ(settings.title, "Our Town");
    EXPECT_EQ(settings.defaultLanguage, "rs");
    // The theme is optional, so it is asserted before the lines below dereference it.
    ASSERT_TRUE(settings.theme);
    EXPECT_EQ(settings.theme->foreground, (Color{32, 64, 96, 255}));
    EXPECT_EQ(settings.theme->background, (Color{255, 255, 255, 255}));
    EXPECT_EQ(settings.theme->icon, (Color{200, 20, 20, 255}));
    EXPECT_EQ(settings.theme->transparent, (Color{0, 0, 0, 0})) << "a colour without \"a\" is fully transparent";
}

TEST(SettingsReader, Colours) {
    struct Case {
        const char* background;
        bool reads;
        Color expected;
    };
    // Channels may come in any order, a missing one is 0, and an unknown name such as R is skipped
    // because names are case-sensitive. A second background replaces the first as a whole: r 10
    // followed by g 20 gives {0, 20, 0, 0}, not {10, 20, 0, 0}. A channel that is present must be
    // a whole number that fits a byte, so 256, -1, an empty element and 1.0 each refuse the
    // document.
    const Case cases[] = {
        {"<background><r>255</r><g>255</g><b>255</b><a>255</a></background>", true, {255, 255, 255, 255}},
        {"<background><a>128</a><b>3</b><g>2</g><r>1</r></background>", true, {1, 2, 3, 128}},
        {"<background><r>255</r><g>255</g><b>255</b></background>", true, {255, 255, 255, 0}},
        {"<background/>", true, {0, 0, 0, 0}},
        {"", true, {0, 0, 0, 0}},
        {"<background><r>10</r></background><background><g>20</g></background>", true, {0, 20, 0, 0}},
        {"<background><r>256</r></background>", false, {}},
        {"<background><r>-1</r></background>", false, {}},
        {"<background><r></r></background>", false, {}},
        {"<background><r>1.0</r></background>", false, {}},
        {"<background><R>9</R></background>", true, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The theme element is written even for the empty fragment, so value().theme is set in the
        // rows that read.
        const auto result = readSettings(std::string("<settings><theme>") + c.background + "</theme></settings>");
        ASSERT_EQ(result.ok(), c.reads) << c.background;
        if (result) {
            EXPECT_EQ(result.value().theme->background, c.expected) << c.background;
        }
    }
}

TEST(SettingsReader, HomonymsInsideTheTheme) {
    // The title inside the theme comes after the real one and must not overwrite it. Channels left
    // out of text and icon stay 0.
    const auto result = readSettings(
        "<settings><title>t</title><theme><text><r>1</r></text><icon><g>2</g></icon><title>ignored</title></theme></settings>");
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result.value().title, "t");
    EXPECT_EQ(result.value().theme->text, (Color{1, 0, 0, 0}));
    EXPECT_EQ(result.value().theme->icon, (Color{0, 2, 0, 0}));
}

TEST(SettingsReader, MissingPartsAndWrongRoot) {
    // A bare root is a valid document: its missing parts stay unset instead of taking default
    // values.
    const auto empty = readSettings("<settings/>");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty.value().theme);
    EXPECT_FALSE(empty.value().defaultLanguage);
    EXPECT_FALSE(empty.value().title);

    const auto wrongRoot = readSettings("<scene><defaultLanguage>en</defaultLanguage></scene>");
    // A wrong root is an error placed at the root element itself. An empty text and an unclosed
    // root fail as well.
    ASSERT_FALSE(wrongRoot);
    EXPECT_EQ(wrongRoot.error().line, 1);
    EXPECT_EQ(wrongRoot.error().column, 1);
    EXPECT_FALSE(readSettings(""));
    EXPECT_FALSE(readSettings("<settings>"));
}

TEST(SettingsReader, EachReadGivesANewObjectWithTheSameValues) {
    const std::string text = fixture("settings.xml");
    // Both results are kept alive together, so the differing addresses below show two separate
    // objects.
    auto first = readSettings(text).take();
    auto second = readSettings(text).take();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->defaultLanguage, second->defaultLanguage);
    EXPECT_EQ(first->theme->black, second->theme->black);
}

}  // namespace
