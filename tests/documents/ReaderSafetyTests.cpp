// Documents built to do harm, read as a document class: the reader refuses what the XML layer
// refuses, and documents too large or nested too deep, without recursion.

#include "documents/DocumentReader.h"
#include "documents/entities/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Assets::Scripts::Entities;
using Scenes::MainScene;

TEST(ReaderSafety, WhatTheXmlLayerRefusesIsNotRead) {
    const std::string cases[] = {
        "<scene>\n<a></b></scene>",
        "<?xml version='1.0' encoding='ISO-8859-1'?><scene/>",
        "<scene><type>\xE9</type></scene>",
        "<!DOCTYPE scene [<!ENTITY e 'x'>]><scene><body><toast>&e;</toast></body></scene>",
    };
    for (const std::string& c : cases) {
        const auto read = readDocument<MainScene>(c);
        ASSERT_FALSE(read) << c;
        EXPECT_EQ(checkXml(c)->message, read.error().message) << c;
    }
}

// Unknown elements are skipped at any depth up to the nesting limit; past it the document is
// refused at the first element too deep, and no depth makes anything recurse.
TEST(ReaderSafety, DeepNestingIsWalkedWithoutRecursionUpToTheLimit) {
    const auto nested = [](std::size_t depth) {
        std::string document = "<scene><body>";
        for (std::size_t i = 0; i < depth; ++i) document += "<deep>";
        for (std::size_t i = 0; i < depth; ++i) document += "</deep>";
        return document + "<toast>after</toast></body></scene>";
    };
    const auto fits = readDocument<MainScene>(nested(kDeepestNesting - 2));
    ASSERT_TRUE(fits) << fits.error().message;
    EXPECT_EQ(fits.value().body->toast, "after");
    for (const std::size_t depth : {kDeepestNesting - 1, std::size_t{100000}}) {
        const auto refused = readDocument<MainScene>(nested(depth));
        ASSERT_FALSE(refused) << depth;
        EXPECT_EQ(refused.error().message, "elements nest deeper than 64 levels");
        EXPECT_EQ(refused.error().line, 1);
        EXPECT_EQ(refused.error().column, 14 + 6 * static_cast<int>(kDeepestNesting - 2));
        EXPECT_EQ(checkXml(nested(depth))->message, refused.error().message);
    }
    EXPECT_FALSE(checkXml(nested(kDeepestNesting - 2)));
}

TEST(ReaderSafety, AHugeDocumentIsRefusedBeforeItIsParsed) {
    std::string document = "<scene><body><toast>" + std::string(kLargestDocument, 'x') + "</toast></body></scene>";
    const auto result = readScene("main", document);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message, "the document is 16.0 MB; documents of more than 16.0 MB are not read");
    EXPECT_EQ(result.error().line, 0);
    EXPECT_FALSE(readSettings(document));
    EXPECT_TRUE(checkXml(document));
    document.resize(kLargestDocument);  // not well-formed, but no longer too large
    EXPECT_NE(readScene("main", document).error().message, result.error().message);
}

}  // namespace
