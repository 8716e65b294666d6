// The pieces under the parser: reference rewriting, raw content decoding and positions.

#include "platform/xml/CharacterReferences.h"
#include "platform/xml/RawContent.h"
#include "platform/xml/TextPosition.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace engine::xml;

// A reference is rewritten when it names a scalar value that XML forbids, and only in element
// content: attribute values, comments, CDATA, processing instructions and the document type stay
// as they are. The new reference points to a tab and is padded with zeros to the old length, as
// "&#00031;" becomes "&#00009;", so byte offsets behind it still hold. No value means nothing had
// to change, which includes references and markup that are cut off. The apostrophe in the
// DOCTYPE's comment must not open a quoted literal, or the content after it would be missed.
TEST(CharacterReferences, OnlyForbiddenReferencesInContentAreRewritten) {
    struct Case {
        std::string text;
        std::optional<std::string> rewritten;
    };
    const Case cases[] = {
        {"<a>plain</a>", std::nullopt},
        {"<a>&#65;&#xE9;&#x10FFFF;</a>", std::nullopt},
        {"<a>&#1;</a>", "<a>&#9;</a>"},
        {"<a>&#x0;&#00031;&#xFFFE;</a>", "<a>&#x9;&#00009;&#x0009;</a>"},
        {"<a>&#xD800;&#x110000;</a>", std::nullopt},  // left for the parser to refuse
        {"<a b='&#1;' c=\"&#2;>\">&#3;</a>", "<a b='&#1;' c=\"&#2;>\">&#9;</a>"},
        {"<a><!-- &#1; --><![CDATA[&#1;]]><?p &#1;?>&#1;</a>", "<a><!-- &#1; --><![CDATA[&#1;]]><?p &#1;?>&#9;</a>"},
        {"<!DOCTYPE a [<!ENTITY e '&#1;'><!-- ' -->]><a>&#1;</a>", "<!DOCTYPE a [<!ENTITY e '&#1;'><!-- ' -->]><a>&#9;</a>"},
        {"<a>&#1</a>", std::nullopt},
        {"<a>&#</a>", std::nullopt},
        {"<a", std::nullopt},
        {"<!--&#1;", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(legaliseContentReferences(c.text), c.rewritten) << c.text;
    }
}

TEST(CharacterReferences, CodePointClasses) {
    EXPECT_TRUE(isXmlChar(0x9));
    EXPECT_FALSE(isXmlChar(0x0));
    EXPECT_FALSE(isXmlChar(0xFFFE));
    EXPECT_TRUE(isScalarValue(0x0));
    EXPECT_TRUE(isScalarValue(0x10FFFF));
    EXPECT_FALSE(isScalarValue(0xD800));
    EXPECT_FALSE(isScalarValue(0x110000));
    // Twenty nines overflow even 64 bits; the parsed code point must still land outside the scalar
    // values and not wrap round to a valid one.
    const auto huge = parseCharacterReference("&#99999999999999999999;");
    ASSERT_TRUE(huge);
    EXPECT_FALSE(isScalarValue(huge->codePoint));
}

TEST(RawContent, DecodesAndRefuses) {
    struct Case {
        std::string raw;
        bool ok;
        std::string text;
    };
    const Case cases[] = {
        {"a\r\nb", true, "a\r\nb"},
        {"&lt;&#x41;<![CDATA[&lt;]]><!--x--><?p?>", true, "<A&lt;"},
        {"&copy;", false, ""},
        {"&#xDC00;", false, ""},
        {"<b/>", false, ""},
    };
    for (const Case& c : cases) {
        // Starting with old text shows that a successful decode replaces the output and does not
        // append to it.
        std::string text = "previous";
        ContentFailure failure;
        const bool ok = decodeContent(c.raw, text, failure);
        EXPECT_EQ(ok, c.ok) << c.raw;
        if (ok) {
            EXPECT_EQ(text, c.text) << c.raw;
        } else {
            EXPECT_FALSE(failure.message.empty()) << c.raw;
        }
    }
}

// Markup is looked for eight bytes at a time: a reference or a failing '<' is found wherever it
// sits in a text of any length, the first of two in one word included.
TEST(RawContent, FindsMarkupAtEveryPlace) {
    // Lengths up to 40 cover several whole words of eight bytes and every size of remainder behind
    // them.
    for (std::size_t length = 1; length <= 40; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            std::string raw(length, 'x');
            raw[at] = '<';
            std::string text;
            ContentFailure failure;
            EXPECT_FALSE(decodeContent(raw, text, failure)) << length << " @" << at;
            EXPECT_EQ(failure.offset, at) << length << " @" << at;

            raw[at] = '&';
            raw.insert(at + 1, "amp;");
            // The reference fills at to at + 4 and one 'x' follows, so '<' goes to at + 6, in the
            // same eight bytes when at is 0. With length 3 and at 0 the text is "&amp;x<" and
            // fails at 6; when at is one of the last two places there is no room, and the text
            // decodes.
            if (at + 6 < raw.size()) raw.replace(at + 6, 1, "<");
            const bool ok = decodeContent(raw, text, failure);
            if (at + 6 < raw.size()) {
                EXPECT_FALSE(ok) << length << " @" << at;
                EXPECT_EQ(failure.offset, at + 6) << length << " @" << at;
            } else {
                EXPECT_TRUE(ok) << length << " @" << at;
                EXPECT_EQ(text, std::string(at, 'x') + "&" + std::string(length - at - 1, 'x')) << length << " @" << at;
            }
        }
    }
}

TEST(TextPosition, CountsLinesAndCharactersLikeTheParser) {
    struct Case {
        std::string text;
        std::size_t offset;
        int line;
        int column;
    };
    const Case cases[] = {
        {"abc", 0, 1, 1},
        {"abc", 2, 1, 3},
        {"a\nb", 2, 2, 1},
        {"a\r\nb", 3, 2, 1},
        {"a\rb", 2, 2, 1},
        {"a\r\r\nb", 4, 3, 1},
        {"\xC3\xA9\xC3\xA9x", 4, 1, 3},
        {"\xEF\xBB\xBF<", 3, 1, 2},
        {"ab", 99, 1, 3},
    };
    for (const Case& c : cases) {
        const TextPosition position = positionAt(c.text, c.offset);
        EXPECT_EQ(position.line, c.line) << c.text << " @" << c.offset;
        EXPECT_EQ(position.column, c.column) << c.text << " @" << c.offset;
    }
}

}  // namespace
