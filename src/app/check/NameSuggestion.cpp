/*
 * Finds the known name closest to one that matched nothing. The three public functions differ only
 * in what they compare and how many edits they allow; each passes its candidates down to nearest,
 * which tries equality without case, then edit distance. Both steps compare lowered copies, but
 * the result is a view of the candidate as it was passed in, so the candidates' characters must
 * outlive it.
 */
#include "app/check/NameSuggestion.h"

#include <algorithm>
#include <string>
#include <vector>

namespace guide::check {

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), lower);
  return out;
}

// Optimal string alignment distance: insertions, deletions, substitutions and adjacent swaps.
std::size_t editDistance(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  // d[i][j] is the distance between the first i characters of a and the first j of b; row 0 and
  // column 0 are pure insertions and deletions.
  std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1, 0));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // For "brigde" and "bridge" at i = j = 5 the crossed letters match, so the cell becomes
      // d[3][3] + 1 = 1 instead of 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[n][m];
}

// The same letters in another case first, then the nearest within `allowed` edits.
std::optional<std::string_view> nearest(std::string_view unknown, std::span<const std::string_view> known,
                                        std::size_t allowed) {
  const std::string wanted = lowered(unknown);
  for (std::string_view name : known) {
    if (lowered(name) == wanted) return name;
  }
  std::optional<std::string_view> best;
  // One more than allowed, so the strict comparison below accepts exactly the distances up to the
  // limit; on a tie the earlier candidate stays.
  std::size_t bestDistance = allowed + 1;
  for (std::string_view name : known) {
    // The distance is at least the difference in length, so most names need no table.
    const std::size_t longer = std::max(name.size(), wanted.size());
    if (longer - std::min(name.size(), wanted.size()) >= bestDistance) continue;
    const std::size_t distance = editDistance(wanted, lowered(name));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = name;
    }
  }
  return best;
}

// A four-letter name gets one edit, a five-letter one two; more would make almost any short name
// match another.
std::size_t allowedEdits(std::size_t length) { return length <= 4 ? 1 : 2; }

}  // namespace

std::optional<std::string_view> suggestName(std::string_view unknown, std::span<const std::string_view> known) {
  // Element names are short; a long unknown name is nothing anyone misspelt.
  constexpr std::size_t kLongest = 64;
  if (unknown.empty() || unknown.size() > kLongest) return std::nullopt;
  return nearest(unknown, known, allowedEdits(unknown.size()));
}

std::optional<std::string_view> suggestPath(std::string_view unknown, std::span<const std::string_view> known) {
  constexpr std::size_t kLongest = 512;
  if (unknown.empty() || unknown.size() > kLongest) return std::nullopt;
  const std::size_t slash = unknown.rfind('/');
  // Without a slash the whole name is the last part; "Pictures/a" has a last part of 1 and so gets
  // one edit.
  const std::size_t lastPart = slash == std::string_view::npos ? unknown.size() : unknown.size() - slash - 1;
  return nearest(unknown, known, allowedEdits(lastPart));
}

std::optional<std::string_view> suggestElementName(std::string_view unknown,
                                                   const Assets::Scripts::Entities::Reading::ClassDescription& description) {
  std::vector<std::string_view> names;
  names.reserve(description.fields.size());
  for (const auto& field : description.fields) names.push_back(field.element);
  return suggestName(unknown, names);
}

}  // namespace guide::check
