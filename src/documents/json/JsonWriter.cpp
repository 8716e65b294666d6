/*
 * Builds JSON text in one growing string, with a single flag deciding whether the next key or
 * value needs a comma before it. Opening a container or writing a key clears the flag; finishing a
 * value or container sets it. Callers must pair each begin with its end and follow each key with
 * one value, as nothing here checks the nesting.
 */
#include "documents/json/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Assets::Scripts::Entities::Json {

namespace {

void appendString(std::string& out, std::string_view text) {
    constexpr char hexDigits[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the control
        // test below; unsigned keeps them out of it.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += hexDigits[byte >> 4];
                    out += hexDigits[byte & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

template <class Number>
void appendNumber(std::string& out, Number value) {
    // The longest shortest-form double takes 24 characters and a long long 20, so 64 is enough.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

}  // namespace

// For two members, the first key finds the flag clear, its value sets it, and the second key then
// writes the comma.
void JsonWriter::separate() {
    if (needComma_) out_ += ", ";
    needComma_ = true;
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    out_ += '{';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    out_ += '}';
    // The closed container is itself an item of its parent, so one flag serves any depth, even
    // after an empty container.
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    out_ += '[';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    out_ += ']';
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view k) {
    separate();
    appendString(out_, k);
    out_ += ": ";
    // Keeps the value that follows from putting a comma after the colon.
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view s) {
    separate();
    appendString(out_, s);
    return *this;
}

JsonWriter& JsonWriter::value(const std::optional<std::string>& s) {
    return s ? value(std::string_view(*s)) : null();
}

JsonWriter& JsonWriter::value(double d) {
    // Tested before separate(), because null() calls it too and a second call would add a stray
    // comma.
    if (!std::isfinite(d)) return null();
    separate();
    appendNumber(out_, d);
    return *this;
}

JsonWriter& JsonWriter::value(float f) {
    if (!std::isfinite(f)) return null();
    separate();
    appendNumber(out_, f);
    return *this;
}

JsonWriter& JsonWriter::value(long long i) {
    separate();
    appendNumber(out_, i);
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

}  // namespace Assets::Scripts::Entities::Json
