#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace guide::check {

// A fault of a text's markup at a place inside the text.
struct MarkupFault {
  std::size_t offset = 0;  // in the text as the author wrote it
  std::string message;
};

// Markup that does not close, in a text the screen converts (an info page's content, an
// infoFinal paragraph's texts): a tag that nothing closes, whose style then runs to the end of
// the text, and a tag whose "]" is missing, which the conversion leaves as typed (inside a size
// or colour span it shows with an angle bracket, "<b"). Found by the conversion and the labels'
// own reading of the result; the conversion keeps every character where it was, so each fault
// has its place.
std::vector<MarkupFault> unclosedMarkupFaults(std::string_view text);

}  // namespace guide::check
