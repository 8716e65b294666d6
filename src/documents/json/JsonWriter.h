#pragma once

// The one JSON writer of the tree: every JSON line the commands print goes through it. Values are
// appended in order and the commas placed for you; texts are escaped as JSON requires and every
// other byte passes through, so UTF-8 stays as read; numbers are the shortest decimal that reads
// back to the same value; a non-finite number is null.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::Entities::Json {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view k);
    JsonWriter& value(std::string_view s);
    JsonWriter& value(const char* s) { return value(std::string_view(s)); }
    JsonWriter& value(const std::string& s) { return value(std::string_view(s)); }
    JsonWriter& value(const std::optional<std::string>& s);
    JsonWriter& value(double d);
    JsonWriter& value(float f);
    JsonWriter& value(int i) { return value(static_cast<long long>(i)); }
    JsonWriter& value(unsigned i) { return value(static_cast<long long>(i)); }
    JsonWriter& value(long long i);
    JsonWriter& value(std::size_t i) { return value(static_cast<long long>(i)); }
    JsonWriter& value(bool b);
    JsonWriter& null();
    const std::string& str() const { return out_; }

private:
    void separate();
    std::string out_;
    bool needComma_ = false;
};

}  // namespace Assets::Scripts::Entities::Json
