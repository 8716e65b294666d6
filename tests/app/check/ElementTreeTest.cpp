/*
 * Holds the checker's element tree to the document reader: positions, decoded text and nil marks
 * must agree, or a finding would point to the wrong place or judge a text nobody sees. The tests
 * parse short documents and walk the tree from root(), which is null when the text is not well
 * formed; xmlError() then tells where.
 */
#include "app/check/ElementTree.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/DocumentReader.h"

namespace guide::check {
namespace {

TEST(ElementTree, PositionsAreTheReadersOwn) {
  // Line ends of every kind, a character of two bytes and a tab before the element the reader
  // refuses: the tree must point where the reader does.
  const std::string text =
      "<?xml version=\"1.0\"?>\r\n<scene>\r<header>\n<title>Čuvar</title></header>\n<body>\t<images><image>"
      "<index>two</index></image></images></body></scene>";
  const ParsedDocument document(text);
  ASSERT_NE(document.root(), nullptr);
  // The reader refuses "two" as an index. Its error supplies the expected position, so the test
  // follows the reader and not a number written here.
  const auto read = Assets::Scripts::Entities::readScene("info", text);
  ASSERT_FALSE(read.ok());
  const Element& body = document.root()->children.at(1);
  const Element& index = body.children.at(0).children.at(0).children.at(0);
  EXPECT_EQ(index.name, "index");
  EXPECT_EQ(index.line, read.error().line);
  EXPECT_EQ(index.column, read.error().column);
  EXPECT_EQ(document.root()->line, 2);
  EXPECT_EQ(document.root()->children.at(0).line, 3);
  const Element& title = document.root()->children.at(0).children.at(0);
  EXPECT_EQ(title.line, 4);
  EXPECT_EQ(document.content(&title), "Čuvar");
}

// Entities are resolved, CDATA is taken literally and the leading space is kept. An empty element
// gives an empty text, which differs from no text at all, the answer for an element that holds
// elements and for null.
TEST(ElementTree, ContentIsDecodedLikeTheReaders) {
  const ParsedDocument document("<a><b> x&amp;y&#10;<![CDATA[<z>]]></b><c/><d><e/></d></a>");
  ASSERT_NE(document.root(), nullptr);
  const auto& children = document.root()->children;
  EXPECT_EQ(document.content(&children.at(0)), " x&y\n<z>");
  EXPECT_EQ(document.content(&children.at(1)), "");
  EXPECT_EQ(document.content(&children.at(2)), std::nullopt);  // holds an element, not text
  EXPECT_EQ(document.content(nullptr), std::nullopt);
}

// The value of the attribute counts, not its presence: "false" leaves the element unmarked.
TEST(ElementTree, NilMarkerIsSeen) {
  const ParsedDocument document(
      "<a xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><b xsi:nil=\"true\"/><c xsi:nil=\"false\"/></a>");
  ASSERT_NE(document.root(), nullptr);
  EXPECT_TRUE(document.root()->children.at(0).nil);
  EXPECT_FALSE(document.root()->children.at(1).nil);
}

TEST(ElementTree, NotWellFormedTextHasNoTree) {
  const ParsedDocument document("<a>\n  <b></c>\n</a>");
  EXPECT_EQ(document.root(), nullptr);
  ASSERT_TRUE(document.xmlError().has_value());
  EXPECT_EQ(document.xmlError()->line, 2);
  // rfind from position 0 can only match at the start, so this asks how the message begins.
  EXPECT_EQ(notWellFormedMessage(*document.xmlError()).rfind("not well-formed", 0), 0U);
}

// 100,000 levels go in, and a tree of exactly kDeepestElement levels comes out, with no error in
// place of the root.
TEST(ElementTree, DeepNestingIsCutOffWithoutHarm) {
  std::string text;
  constexpr int kDepth = 100000;
  for (int i = 0; i < kDepth; ++i) text += "<a>";
  for (int i = 0; i < kDepth; ++i) text += "</a>";
  const ParsedDocument document(text);
  ASSERT_NE(document.root(), nullptr);
  // The root counts as the first level. The walk is a loop, so the test itself needs no deep
  // recursion.
  std::size_t depth = 1;
  for (const Element* e = document.root(); !e->children.empty(); e = &e->children.front()) ++depth;
  EXPECT_EQ(depth, kDeepestElement);
}

}  // namespace
}  // namespace guide::check
