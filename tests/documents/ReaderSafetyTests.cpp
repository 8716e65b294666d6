// Documents built to do harm, read as a document class: the reader refuses what the XML layer
// refuses and walks any depth without recursion.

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

TEST(ReaderSafety, DeepNestingIsWalkedWithoutRecursion) {
    constexpr int depth = 100000;
    std::string document = "<scene><body>";
    for (int i = 0; i < depth; ++i) document += "<deep>";
    for (int i = 0; i < depth; ++i) document += "</deep>";
    document += "<toast>after</toast></body></scene>";
    const auto result = readDocument<MainScene>(document);
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result.value().body->toast, "after");
}

}  // namespace
