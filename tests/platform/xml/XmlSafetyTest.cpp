// Strictness, encodings, error positions, and texts built to do harm.

#include "platform/xml/XmlParser.h"
#include "platform/xml/XmlTree.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::xml {
namespace {

// Lines and columns start at 1, CR LF ends one line, and a column is a character, not a byte. In
// the last case the second "<" follows seven characters of tag, two of two bytes each and one "<",
// so it is at 11 where bytes would give 13. An unfinished or empty text fails at the place just
// past its end.
TEST(XmlSafety, NotWellFormedTextFailsWithThePlace) {
    struct Case {
        const char* document;
        int line;
        int column;
    };
    const Case cases[] = {
        {"<scene>\n<a></b></scene>", 2, 6},  // expat points at the name
        {"<scene><toast>a & b</toast></scene>", 1, 18},
        {"<scene>", 1, 8},
        {"", 1, 1},
        {"<scene/><scene/>", 1, 9},
        {"<scene>\r\n\r\n  <a b='1' b='2'/></scene>", 3, 12},
        {"<scene>\xC3\xA9\xC3\xA9<</scene>", 1, 11},
    };
    for (const Case& c : cases) {
        const auto error = checkXml(c.document);
        ASSERT_TRUE(error) << c.document;
        EXPECT_EQ(error->line, c.line) << c.document << ": " << error->message;
        EXPECT_EQ(error->column, c.column) << c.document << ": " << error->message;
        // Refused is kept for well-formed text that the reader turns down by its own rules, so it
        // must be false for broken text.
        EXPECT_FALSE(error->refused) << c.document;
    }
}

// The UTF-16 texts are given with their length, because a plain C string would end at the first
// zero byte: eight characters make 16 bytes, and the byte order mark makes 18.
TEST(XmlSafety, OnlyUtf8IsRead) {
    struct Case {
        std::string document;
        bool reads;
    };
    const Case cases[] = {
        {"<?xml version='1.0' encoding='UTF-8'?><scene/>", true},
        {"<?xml version='1.0' encoding='utf-8'?><scene/>", true},
        {"<?xml version='1.0'?><scene/>", true},
        {"\xEF\xBB\xBF<scene><type>\xC3\xA9</type></scene>", true},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><scene/>", false},
        {"<?xml version='1.0' encoding='UTF-16'?><scene/>", false},
        {std::string("\xFF\xFE<\0s\0c\0e\0n\0e\0/\0>\0", 18), false},
        {std::string("<\0s\0c\0e\0n\0e\0/\0>\0", 16), false},
        {std::string("\0<\0s\0c\0e\0n\0e\0/\0>", 16), false},
        {"<scene><type>\xE9</type></scene>", false},            // Latin-1 byte
        {"<scene><type>\xC0\xAF</type></scene>", false},        // overlong form
        {"<scene><type>\xED\xA0\x80</type></scene>", false},    // encoded surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!checkXml(c.document), c.reads) << c.document;
    }
    // A byte order mark is not content, and it counts as one column like the parser counts it.
    const Document marked("\xEF\xBB\xBF<scene><type>\xC3\xA9</type></scene>");
    ASSERT_NE(marked.root(), nullptr);
    EXPECT_EQ(marked.content(&marked.root()->children.at(0)), "\xC3\xA9");
    EXPECT_EQ(marked.root()->column, 2);
}

// Every level names the one before four times, so l30 stands for 4^30 copies of "ha", about 2.3 *
// 10^18 bytes, from a short declaration. A check that expanded it would not come to an end, so the
// error has to come before expansion, in nested content, in an attribute and in the root's own
// content.
TEST(XmlSafety, ExponentialEntitiesFailQuickly) {
    std::string doctype = "<!DOCTYPE scene [<!ENTITY l0 'ha'>";
    for (int i = 1; i <= 30; ++i) {
        const std::string previous = "&l" + std::to_string(i - 1) + ";";
        doctype += "<!ENTITY l" + std::to_string(i) + " '" + previous + previous + previous + previous + "'>";
    }
    doctype += "]>";
    EXPECT_TRUE(checkXml(doctype + "<scene><body><toast>&l30;</toast></body></scene>"));
    EXPECT_TRUE(checkXml(doctype + "<scene attr='&l30;'/>"));
    EXPECT_TRUE(checkXml(doctype + "<scene>&l30;</scene>"));
}

TEST(XmlSafety, NothingOutsideTheTextIsOpened) {
    const std::filesystem::path secret = std::filesystem::temp_directory_path() / "guide-xml-secret.txt";
    {
        // The inner block closes the stream, so the word is on disk before the parser could look
        // for it.
        std::ofstream out(secret);
        out << "SECRET";
    }
    const std::string uri = "file://" + secret.string();
    const auto inContent = checkXml("<!DOCTYPE scene [<!ENTITY ext SYSTEM '" + uri + "'>]><scene>&ext;</scene>");
    ASSERT_TRUE(inContent);
    EXPECT_EQ(inContent->message.find("SECRET"), std::string::npos);

    // A parameter entity and an external subset are passed over instead of failing: the document
    // still reads, with just its own text as content.
    const Document parameter("<!DOCTYPE scene [<!ENTITY % ext SYSTEM '" + uri + "'> %ext;]><scene>x</scene>");
    ASSERT_FALSE(parameter.error()) << parameter.error()->message;
    EXPECT_EQ(parameter.content(parameter.root()), "x");

    const Document externalSubset("<!DOCTYPE scene SYSTEM 'http://192.0.2.1/never-fetched.dtd'><scene>y</scene>");
    ASSERT_FALSE(externalSubset.error()) << externalSubset.error()->message;
    EXPECT_EQ(externalSubset.content(externalSubset.root()), "y");
    std::filesystem::remove(secret);
}

// A reference to control character 1 is accepted although XML 1.0 excludes it, but one to a
// surrogate is not. Declaring an entity is allowed and using it is refused, so the error arises at
// the reference.
TEST(XmlSafety, CheckXmlAppliesTheTextRulesWithoutAStructure) {
    EXPECT_FALSE(checkXml("<anything><at><all>&#1;</all></at></anything>"));
    EXPECT_TRUE(checkXml("<a>&#xD800;</a>"));
    EXPECT_TRUE(checkXml("<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>"));
    EXPECT_TRUE(checkXml("<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>")->refused);
    EXPECT_FALSE(checkXml("<!DOCTYPE a [<!ENTITY e 'x'>]><a>x</a>"));
    EXPECT_TRUE(checkXml("<a xmlns:p='urn:p'><q:b/></a>")) << "an unbound prefix";
}

}  // namespace
}  // namespace engine::xml
