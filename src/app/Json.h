/*
 * Collects one JSON text through chained calls, each returning the writer itself; str() gives what
 * has been written so far, by reference, so copy it if it must outlive the writer.
 */
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace guide {

// A small JSON writer for one-line answers: values are appended in order, commas placed for you.
class JsonWriter {
 public:
  JsonWriter& beginObject();
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& endArray();
  JsonWriter& key(std::string_view k);
  JsonWriter& value(std::string_view s);
  // Without this overload a string literal would convert to bool and print as true.
  JsonWriter& value(const char* s) { return value(std::string_view(s)); }
  JsonWriter& value(const std::string& s) { return value(std::string_view(s)); }
  JsonWriter& value(const std::optional<std::string>& s);
  JsonWriter& value(double d);
  JsonWriter& value(float f);
  JsonWriter& value(int i);
  JsonWriter& value(long long i);
  // Goes through the signed 64-bit overload.
  JsonWriter& value(std::size_t i) { return value(static_cast<long long>(i)); }
  JsonWriter& value(bool b);
  JsonWriter& null();
  const std::string& str() const { return out_; }

  static std::string quote(std::string_view s);

 private:
  void separate();
  std::string out_;
  bool needComma_ = false;
};

}  // namespace guide
