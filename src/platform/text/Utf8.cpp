/*
 * Steps through UTF-8 by lead byte and continuation bytes, taking malformed input one byte at a
 * time.
 */
#include "platform/text/Utf8.h"

namespace engine {

// Needs at below text.size(), because the lead byte is read first.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  else if (lead >= 0xE0) length = lead <= 0xEF ? 3 : 1;
  else if (lead >= 0xC2) length = 2;
  // A sequence cut off by the end of the text yields one byte, before the loop could read past it.
  if (at + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
  return length;
}

std::size_t utf8CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += utf8SequenceLength(text, at)) ++count;
  return count;
}

}  // namespace engine
