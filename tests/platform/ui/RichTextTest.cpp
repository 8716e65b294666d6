/*
 * Runs marked-up strings through the rich text parser and checks the styled runs it yields, then
 * checks what is reported about each tag. Runs and tags are both written out as short strings, so
 * that a case is one line of input and one of expected output.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color;
using engine::TextRun;
using engine::TextStyle;

namespace {

// Bold and italic have to stay off here: describe() marks them whenever they are set, which means
// "differs from base" only while the base has neither.
const TextStyle kBase{30, {0, 0, 0, 1}, false, false};

// Runs written compactly: the text, then b, i, s<size> or c<hex> marks for what differs from base.
std::string describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& r : runs) {
    out += "[" + r.text;
    if (r.style.bold) out += "|b";
    if (r.style.italic) out += "|i";
    if (r.style.size != kBase.size) out += "|s" + std::to_string(static_cast<int>(r.style.size));
    if (!(r.style.color == kBase.color)) {
      // Adding a half rounds to the nearest byte, so 80 hex survives the trip through float even
      // if it comes back as 127.99.
      const auto byte = [](float f) { return static_cast<int>(f * 255.0f + 0.5f); };
      char hex[16];
      std::snprintf(hex, sizeof hex, "|c%02X%02X%02X%02X", byte(r.style.color.r), byte(r.style.color.g),
                    byte(r.style.color.b), byte(r.style.color.a));
      out += hex;
    }
    out += "]";
  }
  return out;
}

}  // namespace

TEST(RichText, TagsStyleRunsAndEverythingElseShowsAsItStands) {
  // Closing a tag brings back the style around it, so after the inner size 50 ends, "c" is at 40
  // again. A refused tag stays in the text together with its closing tag and does not split the
  // run. Six colour digits get an alpha of FF.
  const struct {
    const char* text;
    const char* runs;
  } cases[] = {
      {"", ""},
      {"plain words", "[plain words]"},
      {"a <b>bold</b> word", "[a ][bold|b][ word]"},
      {"<B>upper</B> and <I>slanted</I>", "[upper|b][ and ][slanted|i]"},
      {"<b>mixed case</B>", "[mixed case|b]"},
      {"<b><i>both</i></b>", "[both|b|i]"},
      {"<size=40>big</size> small", "[big|s40][ small]"},
      {"<size=40>a<size=50>b</size>c</size>", "[a|s40][b|s50][c|s40]"},
      {"<color=#FF0000>red</color>", "[red|cFF0000FF]"},
      {"<color=#00ff0080>half</color>", "[half|c00FF0080]"},
      {"<u>under</u>", "[<u>under</u>]"},
      {"note <1> here", "[note <1> here]"},
      {"</b>stray", "[</b>stray]"},
      {"<size=>none</size>", "[<size=>none</size>]"},
      {"<size=0>zero", "[<size=0>zero]"},
      {"<color=red>named</color>", "[<color=red>named</color>]"},
      {"<color=#FFF>short</color>", "[<color=#FFF>short</color>]"},
      {"a < b > c", "[a < b > c]"},
      {"1 <<b>2</b>", "[1 <][2|b]"},
      {"open <b", "[open <b]"},
      {"<b>runs to the end", "[runs to the end|b]"},
      {"line\none", "[line\none]"},
  };
  for (const auto& c : cases) EXPECT_EQ(describe(engine::parseRichText(c.text, kBase)), c.runs) << c.text;
}

TEST(RichText, TheBaseStyleShowsThroughUntaggedText) {
  // Italic is on in the base, so the bold run must come out with both: a tag changes its own
  // property and leaves the rest.
  const TextStyle base{12, {0.5f, 0.5f, 0.5f, 1}, false, true};
  const auto runs = engine::parseRichText("x<b>y</b>", base);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].style, base);
  EXPECT_TRUE(runs[1].style.bold);
  EXPECT_TRUE(runs[1].style.italic);
  EXPECT_EQ(runs[1].style.size, 12);
}

TEST(RichText, TagsTellWhatIsShownAsTypedAndWhatRunsToTheEnd) {
  // Each tag as "<text>" with a mark: + applied, ! applied and never closed, - shown as typed.
  const auto marks = [](std::string_view text) {
    std::string out;
    for (const engine::RichTextTag& tag : engine::richTextTags(text)) {
      // The end offset is one past the '>'. leftOpen is asked first because such a tag is applied
      // as well and would otherwise be marked "+".
      out += std::string(text.substr(tag.begin, tag.end - tag.begin)) + (tag.leftOpen ? "!" : tag.applied ? "+" : "-");
    }
    return out;
  };
  // In "<i>a</b>" the closing tag matches nothing open, so it is shown as typed and the italic
  // runs on to the end. The refused "<color=#FFF>" gets "-" and not "!", for a tag that was never
  // applied cannot be left open.
  const struct {
    const char* text;
    const char* tags;
  } cases[] = {
      {"plain", ""},
      {"<b>x</b>", "<b>+</b>+"},
      {"<b>x", "<b>!"},
      {"<b>a<b>b</b>", "<b>!<b>+</b>+"},  // a closing tag closes the latest opening
      {"<size=40>a<size=30>b</size>", "<size=40>!<size=30>+</size>+"},
      {"<i>a</b>", "<i>!</b>-"},
      {"<u>x</u>", "<u>-</u>-"},
      {"1 <<b>2</b>", "<b>+</b>+"},  // the first '<' is plain: another '<' follows before '>'
      {"<color=#123456>c</color><color=#FFF>", "<color=#123456>+</color>+<color=#FFF>-"},
  };
  for (const auto& c : cases) EXPECT_EQ(marks(c.text), c.tags) << c.text;
}
