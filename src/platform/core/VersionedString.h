#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// A string that counts its changes, so whoever keeps something made from it (parsed runs, broken
// lines) learns that it is out of date by comparing two numbers instead of two texts. It reads as
// a std::string; writing it is only by assignment, and every assignment counts as a change.
class VersionedString {
 public:
  VersionedString() = default;
  VersionedString(std::string value) : value_(std::move(value)) {}  // NOLINT: implicit, like a string
  VersionedString(const char* value) : value_(value) {}             // NOLINT
  VersionedString(const VersionedString& other) : value_(other.value_) {}
  VersionedString& operator=(const VersionedString& other) { return assign(other.value_); }
  VersionedString& operator=(std::string value) { return assign(std::move(value)); }
  VersionedString& operator=(const char* value) { return assign(std::string(value)); }

  const std::string& str() const { return value_; }
  operator const std::string&() const { return value_; }  // NOLINT
  operator std::string_view() const { return value_; }    // NOLINT
  // The string's own reading members, for code written against a plain string.
  bool empty() const { return value_.empty(); }
  std::size_t size() const { return value_.size(); }
  std::size_t length() const { return value_.size(); }
  const char* data() const { return value_.data(); }
  const char* c_str() const { return value_.c_str(); }
  std::string::const_iterator begin() const { return value_.begin(); }
  std::string::const_iterator end() const { return value_.end(); }
  char front() const { return value_.front(); }
  char back() const { return value_.back(); }
  std::string substr(std::size_t at, std::size_t count = std::string::npos) const { return value_.substr(at, count); }
  std::size_t find(std::string_view what, std::size_t from = 0) const { return value_.find(what, from); }
  bool starts_with(std::string_view prefix) const { return value_.starts_with(prefix); }
  bool ends_with(std::string_view suffix) const { return value_.ends_with(suffix); }

  // Rises with every assignment; the same number means the same text.
  std::uint64_t version() const { return version_; }

  friend bool operator==(const VersionedString& a, std::string_view b) { return a.value_ == b; }
  friend std::ostream& operator<<(std::ostream& out, const VersionedString& s) { return out << s.value_; }

 private:
  VersionedString& assign(std::string value) {
    value_ = std::move(value);
    ++version_;
    return *this;
  }

  std::string value_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
