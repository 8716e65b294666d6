// The read and markup commands of the guide executable.

#include "documents/cli/MarkupCommand.h"
#include "documents/cli/ReadCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using Assets::Scripts::Cli::runMarkupCommand;
using Assets::Scripts::Cli::runReadCommand;

// The source folder is compiled in, so the tests find their files whatever the working directory
// is.
std::string fixture(const std::string& name) {
    return std::string(GUIDE_SOURCE_DIR) + "/tests/fixtures/documents/" + name;
}

// The kind comes from the caller and is not worked out from the file. The last case shows it: a
// list document read as "main" succeeds with status 0, and the parts it lacks are printed as null.
TEST(ReadCommand, PrintsOneJsonLinePerDocument) {
    struct Case {
        const char* kind;
        const char* file;
        const char* contains;
    };
    const Case cases[] = {
        {"main", "main.xml", R"("Tilegroup": [{"Tile": [{"Icon": "tiles/history", "Text": "History")"},
        {"list", "list.xml", R"("image": "pictures/old-town", "list": {"ListItem": [{"Image": "pictures/castle", "Text": "The castle~1210")"},
        {"info", "info.xml", R"("content": "[size=40]Built in 1210[/size] and [b]rebuilt[/b] after the fire.")"},
        {"infoFinal", "infoFinal.xml", R"("Text1": "It was rebuilt twice.")"},
        {"infoAlt", "infoAlt.xml", R"("PList": {"P": [{"Text": "Once upon a time.", "Text1": null, "Image": null})"},
        {"gallery", "gallery.xml", R"("maxZoom": 4, "minZoom": 1})"},
        {"model", "model.xml", R"("Rotation": {"X": 0, "Y": -90, "Z": 0}, "ymin": 5, "ymax": 80.5)"},
        {"settings", "settings.xml", R"("transparent": {"r": 0, "g": 0, "b": 0, "a": 0}}, "defaultLanguage": "rs"})"},
        {"main", "list.xml", R"("body": {"Tiles": null, "toast": null})"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(runReadCommand(c.kind, fixture(c.file), out), 0) << c.kind << " " << c.file;
        const std::string text = out.str();
        // The first line break must also be the last character: a break inside the object would
        // split one document over two lines.
        EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
        EXPECT_EQ(text.front(), '{');
        EXPECT_NE(text.find(c.contains), std::string::npos) << text;
    }
}

// A failed read gives status 1 and still prints one line of JSON to the same stream, with the
// quotes of the message escaped and the place in the file added.
TEST(ReadCommand, FailedReadPrintsTheErrorAndItsPlace) {
    std::ostringstream out;
    EXPECT_EQ(runReadCommand("info", fixture("broken-index.xml"), out), 1);
    EXPECT_EQ(out.str(), "{\"error\": \"\\\"index\\\" holds \\\"two\\\", which is not an int\", \"line\": 5, \"column\": 14}\n");

    // The file itself is readable XML; what fails is its root element, so the place is that of the
    // root tag.
    std::ostringstream wrongRoot;
    EXPECT_EQ(runReadCommand("settings", fixture("main.xml"), wrongRoot), 1);
    EXPECT_EQ(wrongRoot.str(), "{\"error\": \"root element is \\\"scene\\\", expected \\\"settings\\\"\", \"line\": 2, \"column\": 1}\n");
}

// Status 2 is kept for a kind that does not exist, while a file that cannot be read gives 1 like
// any other failed read. Just the start of each message is compared.
TEST(ReadCommand, UnknownKindAndMissingFile) {
    std::ostringstream unknown;
    EXPECT_EQ(runReadCommand("video", fixture("main.xml"), unknown), 2);
    EXPECT_TRUE(unknown.str().starts_with("{\"error\": \"unknown document kind \\\"video\\\"")) << unknown.str();

    std::ostringstream missing;
    EXPECT_EQ(runReadCommand("main", fixture("no-such-file.xml"), missing), 1);
    EXPECT_TRUE(missing.str().starts_with("{\"error\": \"cannot read ")) << missing.str();
}

// The case with NUL bytes needs the "s" suffix: without it the string would end at the first NUL.
// It also carries 0xFF, which is not valid UTF-8, and a lone carriage return, and both must come
// through unchanged. Input without a final line break must not gain one.
TEST(MarkupCommand, ConvertsAllInputByteForByte) {
    using namespace std::string_literals;
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"[b]x[/b]\r\n", "<b>x</b>\r\n"},
        {"\0[size=1]\xFF\r[/size]\0"s, "\0<size=1>\xFF\r</size>\0"s},
        {"no newline at the end", "no newline at the end"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.in);
        std::ostringstream out;
        EXPECT_EQ(runMarkupCommand(in, out), 0);
        EXPECT_EQ(out.str(), c.out);
    }
}

}  // namespace
