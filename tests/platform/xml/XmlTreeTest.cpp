/*
 * Checks the element tree that a Document builds from a text: positions, decoded content,
 * attributes and the handling of input it turns down. A Document holds either a root or an error,
 * so the tests assert the root before they walk its children. Content and the presence of text are
 * asked of the Document with an element of its tree, not of the element itself. TreeRules, given
 * as a second argument, choose whether a document type declaration and too deep nesting are
 * tolerated or become an error.
 */
#include "platform/xml/XmlTree.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::xml {
namespace {

TEST(XmlTree, PositionsCountCharactersAndEveryKindOfLineEnd) {
  // CR LF, a lone CR and LF, a character of two bytes and a tab before the element looked at.
  const std::string text =
      "<?xml version=\"1.0\"?>\r\n<scene>\r<header>\n<title>Čuvar</title></header>\n<body>\t<images><image>"
      "<index>two</index></image></images></body></scene>";
  const Document document(text);
  ASSERT_NE(document.root(), nullptr);
  EXPECT_EQ(document.root()->line, 2);
  EXPECT_EQ(document.root()->children.at(0).line, 3);
  const Element& title = document.root()->children.at(0).children.at(0);
  EXPECT_EQ(title.line, 4);
  EXPECT_EQ(document.content(&title), "Čuvar");
  const Element& index = document.root()->children.at(1).children.at(0).children.at(0).children.at(0);
  EXPECT_EQ(index.name, "index");
  EXPECT_EQ(index.line, 5);
  EXPECT_EQ(index.column, 23);
}

// An empty element has empty content, while an element with a child, or no element at all, has
// none; callers can tell the cases apart. CR LF stays two characters here, unlike the single LF an
// XML parser reports.
TEST(XmlTree, ContentIsDecodedFromTheRawBytes) {
  const Document document("<a><b> x&amp;y&#10;<![CDATA[<z>]]>\r\n</b><c/><d><e/></d></a>");
  ASSERT_NE(document.root(), nullptr);
  const auto& children = document.root()->children;
  EXPECT_EQ(document.content(&children.at(0)), " x&y\n<z>\r\n") << "line ends stay as stored";
  EXPECT_EQ(document.content(&children.at(1)), "");
  EXPECT_EQ(document.content(&children.at(2)), std::nullopt);  // holds an element, not text
  EXPECT_EQ(document.content(nullptr), std::nullopt);
}

// The parser meets a reference to a character outside XML only once it has read what comes before
// it, and the tree is then read again: its elements are there once, their positions as counted.
TEST(XmlTree, AReferenceToACharacterOutsideXmlLeavesOneTree) {
  const Document document("<a>\n<b>x</b>\n<c>&#1;</c></a>");
  ASSERT_FALSE(document.error()) << document.error()->message;
  ASSERT_NE(document.root(), nullptr);
  const auto& children = document.root()->children;
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[1].line, 3);
  EXPECT_EQ(children[1].column, 1);
  EXPECT_EQ(document.content(&children[1]), "\x01");
}

// A prefixed attribute is stored under its namespace, a bar and its local name, so neither the
// bare local name nor the prefix finds it.
TEST(XmlTree, AttributesAreKeptAsTheParserGivesThem) {
  const Document document("<a name='x &amp; y' xmlns:p='urn:p' p:q='1'/>");
  ASSERT_NE(document.root(), nullptr);
  ASSERT_NE(document.root()->attribute("name"), nullptr);
  EXPECT_EQ(*document.root()->attribute("name"), "x & y");
  EXPECT_NE(document.root()->attribute("urn:p|q"), nullptr);
  EXPECT_EQ(document.root()->attribute("q"), nullptr);
}

// Only text directly in the element counts, and white space does not, even when written as
// character references. The slash inside an attribute value must not make "<b c='/'>" pass for an
// empty element, or the text after its end tag would be misjudged.
TEST(XmlTree, TextBesideTheChildren) {
  const struct {
    const char* text;
    bool hasText;
  } cases[] = {
      {"<a> <b/>\n\t<c></c>\r\n</a>", false},
      {"<a><b>inside the child</b></a>", false},
      {"<a><!-- a comment --><?pi data?></a>", false},
      {"<a>&#32;&#10;</a>", false},
      {"<a>x<b/></a>", true},
      {"<a><b/>x</a>", true},
      {"<a><b></b>x</a>", true},
      {"<a><b c='/'></b>x</a>", true},
      {"<a><![CDATA[x]]></a>", true},
      {"<a>&#65;</a>", true},
  };
  for (const auto& c : cases) {
    const Document document(c.text);
    ASSERT_NE(document.root(), nullptr) << c.text;
    EXPECT_EQ(document.hasText(*document.root()), c.hasText) << c.text;
  }
}

TEST(XmlTree, NotWellFormedTextHasNoTree) {
  const Document document("<a>\n  <b></c>\n</a>");
  EXPECT_EQ(document.root(), nullptr);
  ASSERT_TRUE(document.error().has_value());
  EXPECT_EQ(document.error()->line, 2);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(describe(*document.error()).rfind("not well-formed", 0), 0U);
}

TEST(XmlTree, DeepNestingIsLeftOutOrRefused) {
  std::string text;
  constexpr int kDepth = 100000;
  // One start tag per line makes the line number equal to the depth, which the refusal below
  // relies on.
  for (int i = 0; i < kDepth; ++i) text += "<a>\n";
  for (int i = 0; i < kDepth; ++i) text += "</a>";
  const Document leftOut(text);
  ASSERT_NE(leftOut.root(), nullptr);
  std::size_t depth = 1;
  // The count starts at 1 for the root. By default, elements below the deepest level are dropped
  // and the rest of the tree stays usable.
  for (const Element* e = leftOut.root(); !e->children.empty(); e = &e->children.front()) ++depth;
  EXPECT_EQ(depth, kDeepestElement);

  const Document refused(text, TreeRules{Doctype::allowed, TreeRules::TooDeep::refused});
  EXPECT_EQ(refused.root(), nullptr);
  ASSERT_TRUE(refused.error().has_value());
  // The error is placed at the first element past the limit: level kDeepestElement + 1 starts on
  // the line of that number.
  EXPECT_EQ(refused.error()->line, static_cast<int>(kDeepestElement) + 1);
  EXPECT_NE(refused.error()->message.find("deeper than"), std::string::npos);
}

TEST(XmlTree, ADocumentTypeDeclarationCanBeRefused) {
  const std::string text = "\n<!DOCTYPE a [<!ATTLIST a b CDATA 'injected'>]><a/>";
  const Document allowed(text);
  ASSERT_NE(allowed.root(), nullptr);
  EXPECT_NE(allowed.root()->attribute("b"), nullptr) << "a declared default reaches the attributes";
  const Document refused(text, TreeRules{Doctype::refused});
  EXPECT_EQ(refused.root(), nullptr);
  ASSERT_TRUE(refused.error().has_value());
  EXPECT_EQ(refused.error()->line, 2);
  EXPECT_EQ(refused.error()->column, 1);
  EXPECT_EQ(describe(*refused.error()), "a document type declaration is not allowed here") << "well-formed, refused";
}

}  // namespace
}  // namespace engine::xml
