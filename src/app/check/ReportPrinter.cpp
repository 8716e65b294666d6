/*
 * Writes a list of findings as text lines or as a JSON array. Both printers keep the order they
 * are given and neither sorts nor removes duplicates, so the caller passes a finished list.
 */
#include "app/check/ReportPrinter.h"

#include <algorithm>
#include <string>

#include "documents/json/JsonWriter.h"

namespace guide::check {

namespace {

const char* severityName(Severity severity) { return severity == Severity::Error ? "error" : "warning"; }

std::string plural(std::size_t n, const char* noun) { return std::to_string(n) + " " + noun + (n == 1 ? "" : "s"); }

}  // namespace

void printText(const std::vector<Finding>& findings, std::ostream& out) {
  for (const Finding& f : findings) {
    out << f.file << ':';
    // A line of 0 marks a finding about the whole file, so no position is printed.
    if (f.line > 0) out << f.line << ':' << f.column << ':';
    out << ' ' << severityName(f.severity) << ": " << f.message << '\n';
  }
  const auto errors = static_cast<std::size_t>(
      std::count_if(findings.begin(), findings.end(), [](const Finding& f) { return f.severity == Severity::Error; }));
  // Whatever is no error counts as a warning: 5 findings with 2 errors end in "2 errors, 3
  // warnings".
  out << plural(errors, "error") << ", " << plural(findings.size() - errors, "warning") << '\n';
}

void printJson(const std::vector<Finding>& findings, std::ostream& out) {
  std::string text = "[";
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const Finding& f = findings[i];
    Assets::Scripts::Entities::Json::JsonWriter json;
    json.beginObject().key("file").value(f.file).key("line").value(f.line).key("column").value(f.column);
    json.key("severity").value(severityName(f.severity)).key("message").value(f.message).endObject();
    // The separator goes before each object, which leaves no comma after the last; an empty list
    // comes out as "[]".
    text += i == 0 ? "\n  " : ",\n  ";
    text += json.str();
  }
  text += findings.empty() ? "]\n" : "\n]\n";
  out << text;
}

}  // namespace guide::check
