/*
 * Turns XML text into a tree of elements through expat's callbacks. parseXmlTree gives the parser
 * a TreeBuilder, which the callbacks fill while XML_Parse runs; its stack of open elements tells
 * where the next one belongs. A failed parse is thrown as a DataFileError only after the parser
 * has been freed.
 */
#include "platform/io/XmlTree.h"

#include <expat.h>

#include <algorithm>

namespace engine {

// The pointer leads into this element's own list, so it holds only while that list is unchanged.
// Null means the key is absent, which differs from an empty value.
const std::string* XmlElement::attribute(std::string_view key) const {
  for (const auto& [k, v] : attributes)
    if (k == key) return &v;
  return nullptr;
}

DataFileError::DataFileError(const std::string& f, int l, int c, const std::string& what)
    : Failure(f + ":" + std::to_string(l) + ":" + std::to_string(c) + ": " + what), file(f), line(l), column(c),
      message(what) {}

namespace {

// The pointers in open are borrowed, outermost element first; root and the children lists own the
// elements. They survive the growth of a children list because only the unique_ptrs move, not the
// elements.
struct TreeBuilder {
  XML_Parser parser;
  std::unique_ptr<XmlElement> root;
  std::vector<XmlElement*> open;
  bool doctype = false;

  static void start(void* self, const XML_Char* name, const XML_Char** atts) {
    auto& b = *static_cast<TreeBuilder*>(self);
    auto e = std::make_unique<XmlElement>();
    e->name = name;
    e->line = static_cast<int>(XML_GetCurrentLineNumber(b.parser));
    // Expat counts columns from 0, the error messages from 1.
    e->column = static_cast<int>(XML_GetCurrentColumnNumber(b.parser)) + 1;
    for (int i = 0; atts[i] != nullptr; i += 2) e->attributes.emplace_back(atts[i], atts[i + 1]);
    XmlElement* raw = e.get();
    if (b.open.empty()) b.root = std::move(e);
    else b.open.back()->children.push_back(std::move(e));
    b.open.push_back(raw);
  }
  static void end(void* self, const XML_Char*) { static_cast<TreeBuilder*>(self)->open.pop_back(); }
  static void text(void* self, const XML_Char* s, int len) {
    auto& b = *static_cast<TreeBuilder*>(self);
    if (b.open.empty()) return;
    const std::string_view t(s, static_cast<std::size_t>(len));
    // Expat may deliver one run of text in several pieces, so the flag is only ever set here,
    // never cleared.
    if (std::any_of(t.begin(), t.end(), [](char c) { return c != ' ' && c != '\t' && c != '\n' && c != '\r'; }))
      b.open.back()->hasText = true;
  }
  static void startDoctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    auto& b = *static_cast<TreeBuilder*>(self);
    b.doctype = true;  // refused before any entity of it can be expanded
    XML_StopParser(b.parser, XML_FALSE);
  }
};

}  // namespace

std::unique_ptr<XmlElement> parseXmlTree(std::string_view text, const std::string& fileName) {
  TreeBuilder b;
  b.parser = XML_ParserCreate("UTF-8");
  if (b.parser == nullptr) throw DataFileError(fileName, 0, 0, "out of memory");
  XML_SetUserData(b.parser, &b);
  XML_SetElementHandler(b.parser, &TreeBuilder::start, &TreeBuilder::end);
  XML_SetCharacterDataHandler(b.parser, &TreeBuilder::text);
  XML_SetStartDoctypeDeclHandler(b.parser, &TreeBuilder::startDoctype);
  XML_SetParamEntityParsing(b.parser, XML_PARAM_ENTITY_PARSING_NEVER);
  const bool ok = text.size() <= static_cast<std::size_t>(INT32_MAX) &&
                  XML_Parse(b.parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
  // Position and error text have to be read before the parser is freed.
  const int line = static_cast<int>(XML_GetCurrentLineNumber(b.parser));
  const int column = static_cast<int>(XML_GetCurrentColumnNumber(b.parser)) + 1;
  const std::string error = ok ? "" : XML_ErrorString(XML_GetErrorCode(b.parser));
  XML_ParserFree(b.parser);
  // Tested before ok, because stopping the parser also makes XML_Parse fail and the general
  // message would hide the real reason.
  if (b.doctype) throw DataFileError(fileName, line, column, "a document type declaration is not allowed here");
  if (!ok) throw DataFileError(fileName, line, column, "not well-formed XML: " + error);
  return std::move(b.root);
}

}  // namespace engine
