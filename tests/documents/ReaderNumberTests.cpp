// Number elements in documents: conversion, absence, the nil marker and failures.

#include "documents/DocumentReader.h"
#include "documents/entities/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using namespace Assets::Scripts::Entities;
using namespace Assets::Scripts::Entities::Scenes;

// The leading space lets this follow "<scene" directly. Without the declaration the xsi prefix is
// unbound and the document is not well-formed.
constexpr const char* xsi = " xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'";

// Puts the content into the one image of an otherwise minimal scene, so the caller may look at
// Image.at(0) whenever the read succeeds.
ReadResult<InfoScene> readImage(const std::string& imageContent) {
    return readDocument<InfoScene>(std::string("<scene") + xsi + "><body><images><image>" + imageContent +
                                   "</image></images></body></scene>");
}

TEST(ReaderNumbers, Index) {
    struct Case {
        const char* image;
        bool reads;
        std::optional<std::int32_t> index;
    };
    // Text pieces are joined before conversion, so "1", a comment and "2" give 12, and white space
    // around the number is dropped. An element that is present but empty fails unless it is marked
    // nil, while an absent one gives no value. 4294967296 is 2 to the 32nd and does not fit the
    // 32-bit index. The marker counts only in the xsi namespace and only as "true" or "1", and of
    // two index elements the last decides.
    const Case cases[] = {
        {"", true, std::nullopt},
        {"<index>2</index>", true, 2},
        {"<index> -3 </index>", true, -3},
        {"<index><![CDATA[5]]></index>", true, 5},
        {"<index>&#52;</index>", true, 4},
        {"<index>1<!-- one -->2</index>", true, 12},
        {"<index></index>", false, std::nullopt},
        {"<index/>", false, std::nullopt},
        {"<index>two</index>", false, std::nullopt},
        {"<index>2.0</index>", false, std::nullopt},
        {"<index><i>2</i></index>", false, std::nullopt},
        {"<index>4294967296</index>", false, std::nullopt},
        {"<index xsi:nil='true'/>", true, std::nullopt},
        {"<index xsi:nil='1'/>", true, std::nullopt},
        {"<index xsi:nil=' true '></index>", true, std::nullopt},
        {"<index>7</index><index xsi:nil='true'/>", true, std::nullopt},
        {"<index xsi:nil='true'/><index>7</index>", true, 7},
        {"<index xsi:nil='false'>3</index>", true, 3},
        {"<index xsi:nil='0'></index>", false, std::nullopt},
        {"<index xsi:nil='TRUE'></index>", false, std::nullopt},
        {"<index nil='true'></index>", false, std::nullopt},
        {"<index xmlns:x='urn:other' x:nil='true'></index>", false, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto result = readImage(c.image);
        // The error is asked for only when the read failed, because a successful result holds
        // none.
        ASSERT_EQ(result.ok(), c.reads) << c.image << (result ? "" : ": " + result.error().message);
        if (result) {
            EXPECT_EQ(result.value().body->Images->Image.at(0).Index, c.index) << c.image;
        }
    }
}

TEST(ReaderNumbers, AnUndeclaredNilPrefixIsNotWellFormed) {
    EXPECT_FALSE(readDocument<InfoScene>("<scene><body><images><image><index xsi:nil='true'/></image></images></body></scene>"));
}

TEST(ReaderNumbers, ModelFloats) {
    struct Case {
        const char* model;
        bool reads;
        std::optional<float> scale;
    };
    // The decimal sign must be a point, and infinity is spelled "-INF" as in XML Schema. As with
    // the index, an empty element fails and a missing one gives no value.
    const Case cases[] = {
        {"<scale>1.5</scale>", true, 1.5F},
        {"<scale>1,5</scale>", false, std::nullopt},
        {"<scale></scale>", false, std::nullopt},
        {"<scale>-INF</scale>", true, -std::numeric_limits<float>::infinity()},
        {"", true, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto result = readDocument<ModelScene>(std::string("<scene><body><model>") + c.model + "</model></body></scene>");
        ASSERT_EQ(result.ok(), c.reads) << c.model;
        if (result) {
            EXPECT_EQ(result.value().body->model->Scale, c.scale) << c.model;
        }
    }
    // The y element has both the nil marker and the content "1". The marker wins, so Y must come
    // out without a value.
    const auto rotation = readDocument<ModelScene>(std::string("<scene") + xsi +
        "><body><model><rotation><x>NaN</x><y xsi:nil='true'>1</y><z>1e2</z></rotation><ymin>-10</ymin></model></body></scene>");
    ASSERT_TRUE(rotation) << rotation.error().message;
    const auto& model = *rotation.value().body->model;
    ASSERT_TRUE(model.Rotation->X);
    // NaN is unequal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(*model.Rotation->X));
    EXPECT_FALSE(model.Rotation->Y);
    EXPECT_EQ(model.Rotation->Z, 100.0F);
    EXPECT_EQ(model.ymin, -10.0F);
    EXPECT_FALSE(model.ymax);
}

TEST(ReaderNumbers, GalleryZoomDefaults) {
    struct Case {
        const char* elements;
        bool reads;
        float maxZoom;
        float minZoom;
    };
    // A limit missing from the document keeps its default, 8 for maxZoom and 1 for minZoom, even
    // when the other one is given. The zeros in the failing rows are placeholders that are not
    // compared.
    const Case cases[] = {
        {"", true, 8, 1},
        {"<maxZoom>4</maxZoom>", true, 4, 1},
        {"<minZoom>0.5</minZoom><maxZoom>2</maxZoom>", true, 2, 0.5F},
        {"<maxZoom></maxZoom>", false, 0, 0},
        // The nil marker belongs to optional numbers only; on a plain float it is just an attribute.
        {"<maxZoom xsi:nil='true'>3</maxZoom>", true, 3, 1},
        {"<maxZoom xsi:nil='true'/>", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto result = readDocument<GalleryScene>(std::string("<scene") + xsi + ">" + c.elements + "</scene>");
        ASSERT_EQ(result.ok(), c.reads) << c.elements;
        // A failed read has no value to compare, and asking for one would throw.
        if (!result) continue;
        EXPECT_EQ(result.value().maxZoom, c.maxZoom) << c.elements;
        EXPECT_EQ(result.value().minZoom, c.minZoom) << c.elements;
    }
    // The defaults belong to the class itself, so an object made without any document must have
    // them too.
    const GalleryScene constructed;
    EXPECT_EQ(constructed.maxZoom, 8);
    EXPECT_EQ(constructed.minZoom, 1);
}

TEST(ReaderNumbers, AFailureNamesTheElementAndWhereItStarts) {
    // The index tag opens on the third line after four spaces and the seven characters of
    // "<image>", hence column 12. The position is that of the element, not of the text "two"
    // inside it.
    const auto result = readDocument<InfoScene>("<scene>\n  <body><images>\n    <image><index>two</index></image></images></body></scene>");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().line, 3);
    EXPECT_EQ(result.error().column, 12);
    EXPECT_NE(result.error().message.find("index"), std::string::npos) << result.error().message;
    EXPECT_NE(result.error().message.find("two"), std::string::npos) << result.error().message;
}

TEST(ReaderNumbers, SkippedElementsAreNotConverted) {
    // The same bad number fails an InfoScene when it stands under images. Here it lies below an
    // unknown element, so nobody tries to convert it.
    EXPECT_TRUE(readDocument<InfoScene>("<scene><body><other><index>two</index></other></body></scene>"));
    // The images element is known to other scene kinds but not to the body of a ListScene, so it
    // is skipped like any unknown one.
    EXPECT_TRUE(readDocument<ListScene>("<scene><body><images><image><index>two</index></image></images></body></scene>"));
}

}  // namespace
