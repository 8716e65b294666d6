/*
 * Collects findings in the order they are met and puts them in order only when asked. findings()
 * sorts and thins out a copy, so the report can go on growing afterwards.
 */
#include "app/check/Report.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace guide::check {

namespace {
// A tuple of references, valid only while the finding lives; sorting and duplicate removal share
// it, so they agree on what is equal.
auto key(const Finding& f) { return std::tie(f.file, f.line, f.column, f.severity, f.message); }
}  // namespace

void Report::add(Finding finding) { findings_.push_back(std::move(finding)); }

void Report::error(const std::string& file, int line, int column, std::string message) {
  add(Finding{file, line, column, Severity::Error, std::move(message)});
}

void Report::warning(const std::string& file, int line, int column, std::string message) {
  add(Finding{file, line, column, Severity::Warning, std::move(message)});
}

std::vector<Finding> Report::findings() const {
  std::vector<Finding> out = findings_;
  std::sort(out.begin(), out.end(), [](const Finding& a, const Finding& b) { return key(a) < key(b); });
  // unique drops only neighbours, so the sort has to come first.
  out.erase(std::unique(out.begin(), out.end(), [](const Finding& a, const Finding& b) { return key(a) == key(b); }),
            out.end());
  return out;
}

bool Report::hasErrors() const {
  return std::any_of(findings_.begin(), findings_.end(), [](const Finding& f) { return f.severity == Severity::Error; });
}

}  // namespace guide::check
