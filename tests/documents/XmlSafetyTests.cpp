// The XML layer: strictness, encodings, error positions, and documents built to do harm.

#include "documents/DocumentReader.h"
#include "documents/entities/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace Assets::Scripts::Entities;
using Scenes::MainScene;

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
        // checkXml returns the error, so a true result means the text was refused. This is the
        // reverse of readDocument, whose result is true when the document was read.
        const auto error = checkXml(c.document);
        ASSERT_TRUE(error) << c.document;
        EXPECT_EQ(error->line, c.line) << c.document << ": " << error->message;
        EXPECT_EQ(error->column, c.column) << c.document << ": " << error->message;
        EXPECT_FALSE(readDocument<MainScene>(c.document)) << c.document;
    }
}

TEST(XmlSafety, OnlyUtf8IsRead) {
    struct Case {
        std::string document;
        bool reads;
    };
    // The encoding name may be in either case, and a UTF-8 byte order mark is accepted. The UTF-16
    // rows pass an explicit length because their text holds zero bytes, at which a plain literal
    // would be cut off.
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
        EXPECT_EQ(readDocument<MainScene>(c.document).ok(), c.reads) << c.document;
    }
}

TEST(XmlSafety, ExponentialEntitiesFailQuickly) {
    std::string doctype = "<!DOCTYPE scene [<!ENTITY l0 'ha'>";
    // Each entity is four copies of the one before, so l30 stands for 4^30 copies of a two-byte
    // text, about 2.3 x 10^18 bytes. The test can finish only if that text is never built in full.
    for (int i = 1; i <= 30; ++i) {
        const std::string previous = "&l" + std::to_string(i - 1) + ";";
        doctype += "<!ENTITY l" + std::to_string(i) + " '" + previous + previous + previous + previous + "'>";
    }
    doctype += "]>";
    // The same entity is tried in element content, in an attribute and through checkXml, since
    // each could expand it on its own path.
    EXPECT_FALSE(readDocument<MainScene>(doctype + "<scene><body><toast>&l30;</toast></body></scene>"));
    EXPECT_FALSE(readDocument<MainScene>(doctype + "<scene attr='&l30;'/>"));
    EXPECT_TRUE(checkXml(doctype + "<scene>&l30;</scene>"));
}

TEST(XmlSafety, NothingOutsideTheTextIsOpened) {
    const std::filesystem::path secret = std::filesystem::temp_directory_path() / "guide-documents-secret.txt";
    {
        // The inner scope closes the stream, so the marker is on disk before a document refers to
        // the file.
        std::ofstream out(secret);
        out << "SECRET";
    }
    const std::string uri = "file://" + secret.string();
    const auto inContent = readDocument<MainScene>("<!DOCTYPE scene [<!ENTITY ext SYSTEM '" + uri +
                                                   "'>]><scene><body><toast>&ext;</toast></body></scene>");
    ASSERT_FALSE(inContent);
    // The refusal alone is not enough: the message is searched too, as it could otherwise carry
    // the file's content.
    EXPECT_EQ(inContent.error().message.find("SECRET"), std::string::npos);

    // Unlike the entity used in content, a reference to an external parameter entity does not fail
    // the document. It still reads, with its own text intact.
    const auto parameter = readDocument<MainScene>("<!DOCTYPE scene [<!ENTITY % ext SYSTEM '" + uri +
                                                   "'> %ext;]><scene><body><toast>x</toast></body></scene>");
    ASSERT_TRUE(parameter) << parameter.error().message;
    EXPECT_EQ(parameter.value().body->toast, "x");

    // An external subset is also no error. The host lies in a range reserved for documentation, so
    // the document cannot depend on anything fetched from it.
    const auto externalSubset = readDocument<MainScene>(
        "<!DOCTYPE scene SYSTEM 'http://192.0.2.1/never-fetched.dtd'><scene><body><toast>y</toast></body></scene>");
    ASSERT_TRUE(externalSubset) << externalSubset.error().message;
    EXPECT_EQ(externalSubset.value().body->toast, "y");
    std::filesystem::remove(secret);
}

// Unknown elements are skipped at any depth up to the nesting limit; past it the document is
// refused at the first element too deep, and no depth makes anything recurse.
TEST(XmlSafety, DeepNestingIsWalkedWithoutRecursionUpToTheLimit) {
    // The toast after the nested elements shows that reading goes on correctly once they have been
    // skipped.
    const auto nested = [](std::size_t depth) {
        std::string document = "<scene><body>";
        for (std::size_t i = 0; i < depth; ++i) document += "<deep>";
        for (std::size_t i = 0; i < depth; ++i) document += "</deep>";
        return document + "<toast>after</toast></body></scene>";
    };
    // scene and body take two levels, so with a limit of 64 there is room for 62 deep elements.
    const auto fits = readDocument<MainScene>(nested(kDeepestNesting - 2));
    ASSERT_TRUE(fits) << fits.error().message;
    EXPECT_EQ(fits.value().body->toast, "after");
    // One level too many and a hundred thousand must give the same error at the same place,
    // because reading stops at the first element past the limit.
    for (const std::size_t depth : {kDeepestNesting - 1, std::size_t{100000}}) {
        const auto refused = readDocument<MainScene>(nested(depth));
        ASSERT_FALSE(refused) << depth;
        EXPECT_EQ(refused.error().message, "elements are nested more than 64 deep");
        EXPECT_EQ(refused.error().line, 1);
        // The opening tags of scene and body fill 13 columns and each <deep> takes 6, so the first
        // refused element starts at 14 + 6 * 62 = 386.
        EXPECT_EQ(refused.error().column, 14 + 6 * static_cast<int>(kDeepestNesting - 2));
        EXPECT_EQ(checkXml(nested(depth))->message, refused.error().message);
    }
    EXPECT_FALSE(checkXml(nested(kDeepestNesting - 2)));
}

TEST(XmlSafety, AHugeDocumentIsRefusedBeforeItIsParsed) {
    // The text alone is as long as the limit, and the tags add 43 bytes. That excess vanishes in
    // rounding, which is why the message shows 16.0 MB twice.
    std::string document = "<scene><body><toast>" + std::string(kLargestDocument, 'x') + "</toast></body></scene>";
    const auto result = readScene("main", document);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message, "the document is 16.0 MB; documents of more than 16.0 MB are not read");
    EXPECT_EQ(result.error().line, 0);
    EXPECT_FALSE(readSettings(document));
    EXPECT_TRUE(checkXml(document));
    // The limit itself is still allowed. The cut removes the closing tags, so the document fails
    // again, but now with a parser's message.
    document.resize(kLargestDocument);  // not well-formed, but no longer too large
    EXPECT_NE(readScene("main", document).error().message, result.error().message);
}

TEST(XmlSafety, CheckXmlAppliesTheTextRulesWithoutAClass) {
    // EXPECT_FALSE means accepted here. A reference to control character 1 passes, while one to a
    // surrogate does not. Declaring an entity is allowed and only its use is refused.
    EXPECT_FALSE(checkXml("<anything><at><all>&#1;</all></at></anything>"));
    EXPECT_TRUE(checkXml("<a>&#xD800;</a>"));
    EXPECT_TRUE(checkXml("<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>"));
    EXPECT_FALSE(checkXml("<!DOCTYPE a [<!ENTITY e 'x'>]><a>x</a>"));
    EXPECT_TRUE(checkXml("<a xmlns:p='urn:p'><q:b/></a>")) << "an unbound prefix";
}

}  // namespace
