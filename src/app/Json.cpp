/*
 * Builds JSON by appending to one string, with a single flag to decide on commas. Keys, values and
 * opening brackets call separate() first; a key or an opening bracket then clears the flag, and a
 * closing bracket sets it. Nesting is not checked, so callers must balance their begin and end
 * calls.
 */
#include "app/Json.h"

#include "documents/json/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace guide {

std::string JsonWriter::quote(std::string_view s) {
  std::string out;
  Assets::Scripts::Entities::Json::appendString(out, s);  // one escaping for every JSON line we print
  return out;
}

// For {"a": 1, "b": 2}: key a finds the flag clear, value 1 follows its key without a comma and
// leaves the flag set, so key b gets ", " first.
void JsonWriter::separate() {
  if (needComma_) out_ += ", ";
  needComma_ = true;
}

JsonWriter& JsonWriter::beginObject() {
  separate();
  out_ += "{";
  needComma_ = false;
  return *this;
}
JsonWriter& JsonWriter::endObject() {
  out_ += "}";
  needComma_ = true;
  return *this;
}
JsonWriter& JsonWriter::beginArray() {
  separate();
  out_ += "[";
  needComma_ = false;
  return *this;
}
JsonWriter& JsonWriter::endArray() {
  out_ += "]";
  needComma_ = true;
  return *this;
}
JsonWriter& JsonWriter::key(std::string_view k) {
  separate();
  out_ += quote(k) + ": ";
  needComma_ = false;
  return *this;
}
JsonWriter& JsonWriter::value(std::string_view s) {
  separate();
  out_ += quote(s);
  return *this;
}
JsonWriter& JsonWriter::value(const std::optional<std::string>& s) { return s ? value(std::string_view(*s)) : null(); }
JsonWriter& JsonWriter::value(double d) {
  // JSON has no NaN or infinity.
  if (!std::isfinite(d)) return null();
  separate();
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
  out_.append(buf, end);
  return *this;
}
// Kept apart from double so that 0.1f prints as 0.1, not 0.10000000149011612.
JsonWriter& JsonWriter::value(float f) {
  if (!std::isfinite(f)) return null();
  separate();
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  out_.append(buf, end);
  return *this;
}
JsonWriter& JsonWriter::value(int i) { return value(static_cast<long long>(i)); }
JsonWriter& JsonWriter::value(long long i) {
  separate();
  out_ += std::to_string(i);
  return *this;
}
JsonWriter& JsonWriter::value(bool b) {
  separate();
  out_ += b ? "true" : "false";
  return *this;
}
JsonWriter& JsonWriter::null() {
  separate();
  out_ += "null";
  return *this;
}

}  // namespace guide
