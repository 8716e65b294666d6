// Texts are taken exactly as stored: line ends, white space, references and CDATA.

#include "documents/DocumentReader.h"
#include "documents/entities/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Assets::Scripts::Entities;
using Scenes::MainScene;

// Reads `content` as the raw content of the main screen's "toast" element.
ReadResult<MainScene> readToast(const std::string& content) {
    return readDocument<MainScene>("<scene><body><toast>" + content + "</toast></body></scene>");
}

struct TextCase {
    std::string content;
    std::string expected;
};

TEST(ReaderText, ContentIsKeptAsStored) {
    using namespace std::string_literals;
    const TextCase cases[] = {
        {"", ""},
        {" leading space\nand a line end", " leading space\nand a line end"},
        {"crlf\r\nstays two", "crlf\r\nstays two"},
        {"lone\rcr", "lone\rcr"},
        {"\r\n\r\n", "\r\n\r\n"},
        {"  \t  ", "  \t  "},
        {"&lt;&gt;&amp;&apos;&quot;", "<>&'\""},
        {"&#65;&#x42;&#x0063;&#0000100;", "ABcd"},
        {"&#xE9;&#x20AC;&#x1F600;", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"&#13;&#10;", "\r\n"},
        {"<![CDATA[<b>&amp;\r\n]]]]><![CDATA[>]]>", "<b>&amp;\r\n]]>"},
        {"a<!-- note -->b<?pi x?>c", "abc"},
        {"\xD0\x9D\xD0\xBE\xD0\xB2\xD0\xB8 \xD0\xA1\xD0\xB0\xD0\xB4", "\xD0\x9D\xD0\xBE\xD0\xB2\xD0\xB8 \xD0\xA1\xD0\xB0\xD0\xB4"},
        {"]]", "]]"},
        {">", ">"},
        // Any scalar value may be referred to, even those XML does not allow as characters.
        {"&#1;&#x1F;&#xFFFE;&#xFFFF;", "\x01\x1F\xEF\xBF\xBE\xEF\xBF\xBF"},
        {"a&#0;b", "a\0b"s},
        {"&#x0000000001;", "\x01"},
        // The same with tabs, line ends and CDATA beside them, stored and referred to.
        {"\t&#9;&#x9;&#1;\r\n<![CDATA[\t\r&#1;]]>\r", "\t\t\t\x01\r\n\t\r&#1;\r"},
    };
    for (const TextCase& c : cases) {
        const auto result = readToast(c.content);
        ASSERT_TRUE(result) << c.content << ": " << result.error().message;
        EXPECT_EQ(result.value().body->toast, c.expected) << c.content;
    }
}

// Such a reference is found only once the parser meets it: what was read before it is read again,
// and must not be there twice.
TEST(ReaderText, WhatCameBeforeAReferenceToACharacterOutsideXmlIsReadOnce) {
    const auto result = readDocument<MainScene>(
        "<scene><type>main</type><body><tiles><tilegroup><tile><text>a</text></tile><tile><text>b</text></tile>"
        "</tilegroup></tiles><toast>&#1;</toast></body></scene>");
    ASSERT_TRUE(result) << result.error().message;
    const auto& groups = result.value().body->Tiles->Tilegroup;
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].Tile.size(), 2u);
    EXPECT_EQ(groups[0].Tile[1].Text, "b");
    EXPECT_EQ(result.value().body->toast, "\x01");
}

TEST(ReaderText, EmptyElementGivesEmptyStringAndAbsentGivesNone) {
    for (const char* body : {"<toast/>", "<toast></toast>", "<toast><!--x--></toast>"}) {
        const auto result = readDocument<MainScene>(std::string("<scene><body>") + body + "</body></scene>");
        ASSERT_TRUE(result) << body;
        ASSERT_TRUE(result.value().body->toast) << body;
        EXPECT_EQ(*result.value().body->toast, "") << body;
    }
    const auto absent = readDocument<MainScene>("<scene><body/></scene>");
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent.value().body->toast);
}

TEST(ReaderText, LineEndsOutsideTextsDoNotMatterButInsideTheyStay) {
    const std::string document = "<?xml version=\"1.0\"?>\r\n<scene>\r\n<header>\r\n<title> T\r\n</title>\r\n</header>\r\n</scene>\r\n";
    const auto result = readDocument<MainScene>(document);
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result.value().header->title, " T\r\n");
}

TEST(ReaderText, ReferencesThatFailTheRead) {
    const char* cases[] = {
        "&#xD800;",         // a surrogate
        "&#xDFFF;",
        "&#x110000;",       // beyond Unicode
        "&#99999999999;",
        "&#;",
        "&#x;",
        "&#X41;",           // XML writes the hex marker in lower case
        "&#65",
        "&nbsp;",           // not declared
        "&amp",
    };
    for (const char* content : cases) {
        EXPECT_FALSE(readToast(content)) << content;
    }
}

TEST(ReaderText, ForbiddenCharactersAreAcceptedOnlyAsReferencesInContent) {
    // Written directly they are no XML; in an attribute or a comment they are not the text's concern.
    EXPECT_FALSE(readToast("\x01"));
    EXPECT_FALSE(readDocument<MainScene>("<scene a='&#1;'/>"));
    EXPECT_TRUE(readDocument<MainScene>("<scene><!-- &#1; --></scene>"));
    const auto cdata = readToast("<![CDATA[&#1;]]>");
    ASSERT_TRUE(cdata);
    EXPECT_EQ(cdata.value().body->toast, "&#1;");
}

TEST(ReaderText, EntitiesDeclaredInTheDocumentAreRefusedWhereverTheyAreUsed) {
    const std::string declaration = "<!DOCTYPE scene [<!ENTITY town 'Our Town'><!ENTITY tag '<title>x</title>'>]>";
    EXPECT_TRUE(readDocument<MainScene>(declaration + "<scene><body><toast>plain</toast></body></scene>"))
        << "declaring is fine";
    EXPECT_FALSE(readDocument<MainScene>(declaration + "<scene><body><toast>&town;</toast></body></scene>"));
    EXPECT_FALSE(readDocument<MainScene>(declaration + "<scene><header>&tag;</header></scene>"));
    EXPECT_FALSE(readDocument<MainScene>(declaration + "<scene><unknown>&town;</unknown></scene>"));
}

}  // namespace
