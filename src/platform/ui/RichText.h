#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextRun.h"

namespace engine {

// Splits a label's text into styled runs. Known tags: <b> and <B> (bold), <i> and <I> (italic),
// each closed by </b>, </B>, </i> or </I> in either case; <size=N> with N a positive number;
// <color=#RRGGBB> or <color=#RRGGBBAA>; </size> and </color> close the latest open one. Any other
// tag, and a closing tag with nothing open to close, is shown as it stands. Tags left open run to
// the end. Neighbouring runs of the same style are merged; empty runs are dropped.
std::vector<TextRun> parseRichText(std::string_view text, const TextStyle& base);

// A label's runs: its tags read with richText, otherwise the whole text in the base style (no run
// for an empty text).
std::vector<TextRun> labelRuns(std::string_view text, bool richText, const TextStyle& base);

// A stretch of a label's text that parseRichText reads as a tag, from its '<' to just past its '>'.
struct RichTextTag {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool applied = false;   // one the labels know; otherwise it is shown as it stands
  bool leftOpen = false;  // an opening tag that nothing closes: its style runs to the end
};

// The tags of a label's text as parseRichText reads them, in order: for tools that tell an author
// what a text will look like.
std::vector<RichTextTag> richTextTags(std::string_view text);

}  // namespace engine
