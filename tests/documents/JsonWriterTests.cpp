// Document objects printed as JSON by the reader's own tables.

#include "documents/DocumentReader.h"
#include "documents/entities/scenes/Scenes.h"
#include "documents/json/DocumentJson.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using namespace Assets::Scripts::Entities;
using namespace Assets::Scripts::Entities::Scenes;

// The input gives "ymax" before "name", yet the output follows the declared order. Whatever the
// document leaves out is still printed, as null, down to the single axes: a rotation with just "y"
// has null for X and Z.
TEST(JsonWriter, PropertiesInDeclaredOrderWithNulls) {
    const auto result = readDocument<ModelScene>(
        "<scene><body><model><ymax>80.5</ymax><name>models/fountain</name><rotation><y>-90</y></rotation>"
        "</model></body><footer><buttons><button><icon>ui/Reset</icon></button></buttons></footer></scene>");
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(Json::sceneToJson(result.value()),
              R"({"type": null, "header": null, "footer": {"buttons": [{"icon": "ui/Reset", "action": null, "data": null}]}, )"
              R"("body": {"model": {"Name": "models/fountain", "Scale": null, "Rotation": {"X": null, "Y": -90, "Z": null}, )"
              R"("ymin": null, "ymax": 80.5}}})");
}

// An empty "buttons" element gives an empty list, whereas a missing one would not be a list at
// all: compare the null title beside it. An empty "image" still counts as an entry, with each
// field null. "minZoom" is absent from the input and prints its default, 1.
TEST(JsonWriter, ListsAndGalleryFloats) {
    const auto result = readDocument<GalleryScene>("<scene><header><buttons/></header><maxZoom>4</maxZoom><body><images><image/></images></body></scene>");
    ASSERT_TRUE(result);
    EXPECT_EQ(Json::sceneToJson(result.value()),
              R"({"type": null, "header": {"title": null, "buttons": []}, "footer": null, "body": {"Images": {"Image": )"
              R"([{"Data": null, "Action": null, "Icon": null, "Description": null, "Index": null}]}}, "maxZoom": 4, "minZoom": 1})");
}

TEST(JsonWriter, TextsAreEscapedExactly) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"", R"("")"},
        {"a\r\nb\rc\nd", R"("a\r\nb\rc\nd")"},
        {"quote \" backslash \\ tab \t", R"("quote \" backslash \\ tab \t")"},
        {"\x01\x1F\b\f", R"("\u0001\u001f\b\f")"},
        {"nul\0byte"s, R"("nul\u0000byte")"},
        {"\xC3\xA9\xE2\x82\xAC\x7F", "\"\xC3\xA9\xE2\x82\xAC\x7F\""},
    };
    for (const Case& c : cases) {
        // A new writer for each case, as its text builds up from call to call.
        Json::JsonWriter json;
        json.value(c.text);
        EXPECT_EQ(json.str(), c.json);
    }
}

// Commas and the space after them are placed by the writer, not by the caller. Infinity given
// straight to the writer becomes null; the test below shows that a document's float is printed as
// a quoted string instead.
TEST(JsonWriter, PlacesCommasThroughNestingAndWritesNonFiniteNumbersAsNull) {
    Json::JsonWriter json;
    json.beginObject().key("a").beginArray().value(1).value(2.5).value(std::numeric_limits<float>::infinity());
    // The last endArray closes "a" and leaves the outer object open, so that the next key belongs
    // to it.
    json.beginObject().endObject().beginArray().endArray().endArray();
    json.key("b").value(std::optional<std::string>{}).key("c").value(true).endObject();
    EXPECT_EQ(json.str(), R"({"a": [1, 2.5, null, {}, []], "b": null, "c": true})");
}

// Each value passes through the reader first, so the text shows the float that was stored:
// 16777217 is 2^24 + 1, which a float cannot hold, and comes back as 16777216. 1e39 is beyond the
// largest float, 3.4028235e38, and so is stored as infinity. JSON has no number for infinity or
// NaN, hence the quotes.
TEST(JsonWriter, FloatsAreShortestAndNonFiniteValuesAreStrings) {
    struct Case {
        const char* scale;
        const char* json;
    };
    const Case cases[] = {
        {"1.5", "1.5"},
        {"0.1", "0.1"},
        {"1", "1"},
        {"-0", "-0"},
        {"16777217", "16777216"},
        {"3.4028235e38", "3.4028235e+38"},
        {"1e-45", "1e-45"},
        {"INF", "\"INF\""},
        {"-INF", "\"-INF\""},
        {"1e39", "\"INF\""},
        {"NaN", "\"NaN\""},
    };
    for (const Case& c : cases) {
        const auto result = readDocument<Model>(std::string("<model><scale>") + c.scale + "</scale></model>");
        ASSERT_TRUE(result) << c.scale;
        const std::string json = Json::toJson(result.value());
        EXPECT_EQ(json, std::string(R"({"Name": null, "Scale": )") + c.json +
                            R"(, "Rotation": null, "ymin": null, "ymax": null})")
            << c.scale;
    }
}

// A latitude keeps all its digits because it is held as a double; a float would lose the last
// ones. The missing longitude prints as 0 and not as null.
TEST(JsonWriter, DoublesAndBytes) {
    const auto markers = readDocument<Markers>("<markers><marker><latitude>45.2671352</latitude></marker></markers>");
    ASSERT_TRUE(markers);
    EXPECT_EQ(Json::toJson(markers.value()),
              R"({"Marker": [{"Name": null, "Title": null, "Description": null, "Icon": null, "Action": null, "Data": null, )"
              R"("Latitude": 45.2671352, "Longitude": 0}]})");
    // Colour channels are bytes and must print as numbers, not as characters: 255 and 7 here. A
    // missing channel, or a whole missing colour, is 0, while the missing title is null.
    const auto settings = readSettings("<settings><theme><icon><r>255</r><a>7</a></icon></theme></settings>");
    ASSERT_TRUE(settings);
    EXPECT_EQ(Json::toJson(settings.value()),
              R"({"title": null, "theme": {"foreground": {"r": 0, "g": 0, "b": 0, "a": 0}, )"
              R"("background": {"r": 0, "g": 0, "b": 0, "a": 0}, "text": {"r": 0, "g": 0, "b": 0, "a": 0}, )"
              R"("icon": {"r": 255, "g": 0, "b": 0, "a": 7}, "black": {"r": 0, "g": 0, "b": 0, "a": 0}, )"
              R"("transparent": {"r": 0, "g": 0, "b": 0, "a": 0}}, "defaultLanguage": null})");
}

}  // namespace
