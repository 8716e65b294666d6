/*
 * Prints a measured Coverage in two forms: aligned text tables for people and one JSON object for
 * tools. Both walk coverage.languages in its stored order and look each language up with at(), so
 * each listed language needs an entry in every document's map and in resources; a gap throws
 * std::out_of_range. The text form collects its rows before printing, because column widths depend
 * on all of them, while the JSON form is built whole and then written out.
 */
#include "app/check/CoveragePrinter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "documents/json/JsonWriter.h"

namespace guide::check {

namespace {

namespace Json = Assets::Scripts::Entities::Json;

using Row = std::vector<std::string>;

// Columns are lined up by characters, not bytes: document names may be in any script.
std::size_t shownWidth(std::string_view s) {
  // A UTF-8 continuation byte has the bits 10xxxxxx, so only the first byte of each character is
  // counted: "é" is two bytes but has width 1.
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Takes two passes, one to find the widest cell of each column and one to pad to it. Rows may
// differ in length, since widths grows to the longest.
void printTable(const std::vector<Row>& rows, std::ostream& out) {
  std::vector<std::size_t> widths;
  for (const Row& row : rows) {
    widths.resize(std::max(widths.size(), row.size()), 0);
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], shownWidth(row[i]));
  }
  for (const Row& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      // The last cell stays unpadded, so no row gets trailing spaces. In a column 8 wide, a cell
      // of 5 gets 3 + 2 spaces.
      if (i + 1 < row.size()) line += std::string(widths[i] - shownWidth(row[i]) + 2, ' ');
    }
    out << line << '\n';
  }
}

std::string shareText(const ResourceShare& share) {
  if (share.used == 0) return "none used";
  // Adding half the divisor rounds to the nearest percent: 2 of 3 gives (200 + 1) / 3 = 67. The
  // test for zero above must come first, as this divides by used.
  const auto percent = (share.own * 100 + share.used / 2) / share.used;
  return std::to_string(share.own) + " of " + std::to_string(share.used) + " (" + std::to_string(percent) + "%)";
}

void writeShare(Json::JsonWriter& json, std::string_view kind, const ResourceShare& share) {
  json.key(kind).beginObject().key("own").value(share.own).key("used").value(share.used).endObject();
}

}  // namespace

void printCoverageText(const Coverage& coverage, std::ostream& out) {
  std::vector<Row> documents{Row{"document"}};
  documents.front().insert(documents.front().end(), coverage.languages.begin(), coverage.languages.end());
  for (const DocumentCoverage& document : coverage.documents) {
    Row row{document.name};
    for (const std::string& language : coverage.languages) row.emplace_back(stateName(document.languages.at(language)));
    documents.push_back(std::move(row));
  }
  printTable(documents, out);
  out << "(stale: the " << coverage.defaultLanguage << " document was written after this one; falls back: missing, "
      << "shown in " << coverage.defaultLanguage << " instead)\n\n";

  // Here the languages run across, so each one adds a cell to all four rows.
  std::vector<Row> resources{Row{"of its own"}, Row{"pictures"}, Row{"sounds"}, Row{"clips"}};
  for (const std::string& language : coverage.languages) {
    const LanguageResources& own = coverage.resources.at(language);
    resources[0].push_back(language);
    resources[1].push_back(shareText(own.pictures));
    resources[2].push_back(shareText(own.sounds));
    resources[3].push_back(shareText(own.clips));
  }
  printTable(resources, out);
}

void printCoverageJson(const Coverage& coverage, std::ostream& out) {
  Json::JsonWriter json;
  json.beginObject().key("defaultLanguage").value(coverage.defaultLanguage).key("languages").beginArray();
  for (const std::string& language : coverage.languages) json.value(language);
  json.endArray().key("documents").beginArray();
  for (const DocumentCoverage& document : coverage.documents) {
    json.beginObject().key("name").value(document.name).key("languages").beginObject();
    for (const std::string& language : coverage.languages) {
      json.key(language).value(stateName(document.languages.at(language)));
    }
    json.endObject().endObject();
  }
  json.endArray().key("resources").beginObject();
  for (const std::string& language : coverage.languages) {
    const LanguageResources& own = coverage.resources.at(language);
    json.key(language).beginObject();
    writeShare(json, "pictures", own.pictures);
    writeShare(json, "sounds", own.sounds);
    writeShare(json, "clips", own.clips);
    json.endObject();
  }
  json.endObject().endObject();
  out << json.str() << '\n';
}

}  // namespace guide::check
