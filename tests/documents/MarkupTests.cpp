// Square-bracket markup to rich-text tags.

#include "documents/helpers/BBCodeHelper.h"

#include "MarkupReference.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

using Assets::Scripts::Helpers::BBCodeHelper;

// The conversion as its defining regular expressions say, with std::regex; short texts only.
std::string convertWithRegex(std::string text) {
    // These eight replacements run before either pattern, so a bold or italic tag inside a size or
    // colour span is already in angle brackets when the span is found. They are exact and
    // case-sensitive: "[b][b]]" becomes "<b><b>]", with the last bracket left over.
    const char* rows[][2] = {{"[b]", "<b>"}, {"[/b]", "</b>"}, {"[B]", "<B>"}, {"[/B]", "</B>"},
                             {"[i]", "<i>"}, {"[/i]", "</i>"}, {"[I]", "<I>"}, {"[/I]", "</I>"}};
    for (const auto& row : rows) text = MarkupReference::replaceAll(std::move(text), row[0], row[1]);
    // ECMAScript's '.' leaves out CR as well as LF, so both are added to the group.
    for (const char* pattern : {R"(\[size=[0-9]+\](.|\n|\r)*\[/size\])", R"(\[color=#[A-Fa-f0-9]+\](.|\n|\r)*\[/color\])"}) {
        std::smatch match;
        // The search gives the leftmost match, and the greedy group stretches it to the last
        // closing tag. Two size spans therefore count as one, and the "[1]" between them in the
        // table turns into "<1>" as well.
        if (!std::regex_search(text, match, std::regex(pattern))) continue;
        // The match refers into text, which is reassigned below, so the span is taken out as a
        // string of its own.
        const std::string span = match.str();
        std::string converted = span;
        for (char& c : converted) {
            if (c == '[') c = '<';
            if (c == ']') c = '>';
        }
        // The replacement goes by text, not by position, yet it hits one place only: an earlier
        // copy would have been the leftmost match, and a later one would have stretched the greedy
        // match.
        text = MarkupReference::replaceAll(text, span, converted);
    }
    return text;
}

struct Case {
    const char* text;
    const char* expected;
};

// The size pass comes before the colour pass, which decides how crossed tags end. In
// "[size=2][color=#1]a[/size][/color]" the size span takes the colour's opening tag with it, so
// the colour pass finds no "[color=#" and the final "[/color]" keeps its brackets.
const Case cases[] = {
    {"", ""},
    {"plain text, no brackets", "plain text, no brackets"},
    {"a [b]word[/b] here", "a <b>word</b> here"},
    {"[I]word[/I]", "<I>word</I>"},
    {"[i]mixed[/I] and [B]forms[/b]", "<i>mixed</I> and <B>forms</b>"},
    {"[b][b]]", "<b><b>]"},
    {"[[b]]", "[<b>]"},
    {"[u]underline[/u]", "[u]underline[/u]"},
    {"[size=40]word[/size]", "<size=40>word</size>"},
    {"[size=40]one[/size] plain [1] text [size=20]two[/size]", "<size=40>one</size> plain <1> text <size=20>two</size>"},
    {"before [size=]x[/size]", "before [size=]x[/size]"},
    {"[Size=40]x[/Size]", "[Size=40]x[/Size]"},
    {"[/size] then [size=3]x", "[/size] then [size=3]x"},
    {"[/size][size=3]x[/size]", "[/size]<size=3>x</size>"},
    {"[size=1][/size]", "<size=1></size>"},
    {"[size=1]line\r\nnext\rline\n[/size] tail", "<size=1>line\r\nnext\rline\n</size> tail"},
    {"[size=1]footnote [12][/size]", "<size=1>footnote <12></size>"},
    {"[size=x][size=2]a[/size]", "[size=x]<size=2>a</size>"},
    {"[size=1][/size][/size", "<size=1></size>[/size"},
    {"[color=#FFAA00]up[/color] and [color=#ffaa00]low[/color]", "<color=#FFAA00>up</color> and <color=#ffaa00>low</color>"},
    {"[color=red]named[/color]", "[color=red]named[/color]"},
    {"[color=#]x[/color]", "[color=#]x[/color]"},
    {"[color=#12G]x[/color]", "[color=#12G]x[/color]"},
    {"[size=9][color=#abc]in[/color][/size] [color=#def]out[/color]",
     "<size=9><color=#abc>in</color></size> <color=#def>out</color>"},
    {"[color=#1][size=2]a[/size][/color]", "<color=#1><size=2>a</size></color>"},
    {"[size=2][color=#1]a[/size][/color]", "<size=2><color=#1>a</size>[/color]"},
    {"[b][size=5]big [i]bold[/i][/size][/b]", "<b><size=5>big <i>bold</i></size></b>"},
};

TEST(Markup, NoneGivesTheEmptyString) {
    EXPECT_EQ(BBCodeHelper::BBCodeToRTF(std::nullopt), "");
    EXPECT_EQ(BBCodeHelper::BBCodeToRTF(std::string()), "");
}

TEST(Markup, Table) {
    for (const Case& c : cases) {
        EXPECT_EQ(BBCodeHelper::BBCodeToRTF(std::string(c.text)), c.expected) << c.text;
        // Both slow conversions must meet the same hand-written results, since the random test
        // below uses them as its measure.
        EXPECT_EQ(MarkupReference::convert(c.text), c.expected) << "reference: " << c.text;
        EXPECT_EQ(convertWithRegex(c.text), c.expected) << "regex: " << c.text;
    }
}

TEST(Markup, KeepsEveryOtherByte) {
    using namespace std::string_literals;
    // The s suffix keeps the literal's full length. Through a plain char pointer the text would
    // end at its first zero byte and be empty.
    const std::string text = "\0[b]\xFF\xC3\xA9[size=1]\0[/size]"s;
    EXPECT_EQ(BBCodeHelper::BBCodeToRTF(text), "\0<b>\xFF\xC3\xA9<size=1>\0</size>"s);
}

TEST(Markup, AgreesWithTheRegularExpressionsOnRandomTexts) {
    // Many fragments are broken tags, so that whole ones also arise across a join: "[size=", "1"
    // and "]" make an opening tag, "[/" and "size]" a closing one.
    const std::vector<std::string> fragments = {
        "[b]", "[/b]", "[B]", "[/B]", "[i]", "[/i]", "[I]", "[/I]", "[size=", "[size=40]", "[size=]", "[/size]",
        "[/size", "size]", "[color=#", "[color=#aF09]", "[color=red]", "[/color]", "[", "]", "/", "=", "#", "1",
        "a", "F", "x", "\n", "\r", " ", "[Size=1]", "[/", "b]", "i]"};
    // The fixed seed gives the same generator sequence on every run, so a failure can be repeated
    // with the same standard library.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, fragments.size() - 1);
    // Ten fragments at most keep the texts short enough for std::regex, and zero lets the empty
    // text occur.
    std::uniform_int_distribution<int> length(0, 10);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += fragments[pick(random)];
        const std::string converted = BBCodeHelper::BBCodeToRTF(text);
        ASSERT_EQ(converted, convertWithRegex(text)) << '"' << text << '"';
        ASSERT_EQ(converted, MarkupReference::convert(text)) << '"' << text << '"';
    }
}

TEST(Markup, LongTextsConvertWithoutRecursion) {
    std::string text = "[size=12]";
    while (text.size() < 4'000'000) text += "line [1]\r\n";
    text += "[/size]";
    const std::string converted = BBCodeHelper::BBCodeToRTF(text);
    // Each bracket is swapped for one other character, so the length must not change.
    ASSERT_EQ(converted.size(), text.size());
    EXPECT_TRUE(converted.starts_with("<size=12>line <1>\r\n"));
    EXPECT_TRUE(converted.ends_with("</size>"));
}

}  // namespace
