/*
 * Translates shot requests and results to and from flat lists of strings. The writers and readers
 * have no field names to go by, so shotMessage and readShotMessage must keep the same order, and a
 * change to one needs the same change in the other. Links and uses are preceded by their count;
 * the log needs none because it takes whatever is left.
 */
#include "app/ShotMessages.h"

#include <charconv>

namespace guide {
namespace {

// Relies on Model being the last kind. A kind added after it would be rejected on reading until
// this is changed.
constexpr int kKindCount = static_cast<int>(engine::ResourceKind::Model) + 1;

// The whole field must be a number: an empty field, "12x", "-1" or a value too large for size_t
// gives none.
std::optional<std::size_t> count(const std::string& field) {
  std::size_t n = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), n);
  if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return n;
}

// Reads fields in order, each at most once; a message that ends early leaves it failed.
struct FieldReader {
  const std::vector<std::string>& fields;
  std::size_t at = 0;
  bool failed = false;
  std::string next() {
    // Reading past the end gives empty strings and sets the flag, so a caller can read several
    // fields and check once.
    if (at == fields.size()) {
      failed = true;
      return {};
    }
    return fields[at++];
  }
  std::size_t nextCount() {
    const auto n = count(next());
    // Keeps a wrong count from driving a long loop: a count of 5 with 3 fields left fails and
    // reads as 0.
    if (!n || *n > fields.size() - at) failed = true;  // no more entries than fields left
    return failed ? 0 : *n;
  }
};

}  // namespace

std::vector<std::string> drawMessage(const ShotKey& key) {
  return {"draw", key.language, key.screen.action, key.screen.data};
}

std::optional<ShotKey> readDrawMessage(const std::vector<std::string>& fields) {
  // Exactly four fields; empty ones are accepted.
  if (fields.size() != 4 || fields[0] != "draw") return std::nullopt;
  return ShotKey{fields[1], {fields[2], fields[3]}};
}

std::vector<std::string> shotMessage(const ShotKey& key, const Shot& shot) {
  std::vector<std::string> out{"shot", key.language, key.screen.action, key.screen.data};
  out.insert(out.end(), {shot.hasStage ? "1" : "0", shot.written ? "1" : "0", shot.error, shot.language});
  out.push_back(std::to_string(shot.links.size()));
  for (const Screen& link : shot.links) out.insert(out.end(), {link.action, link.data});
  out.push_back(std::to_string(shot.uses.size()));
  // Two fields for each resource: the kind as a number, then the path. A resource without a kind
  // sends an empty field, which stays distinct from kind 0.
  for (const engine::ResourceId& id : shot.uses)
    out.insert(out.end(), {id.kind ? std::to_string(static_cast<int>(*id.kind)) : "", id.path});
  out.insert(out.end(), shot.log.begin(), shot.log.end());
  return out;
}

std::optional<std::pair<ShotKey, Shot>> readShotMessage(const std::vector<std::string>& fields) {
  FieldReader in{fields};
  if (in.next() != "shot") return std::nullopt;
  ShotKey key;
  key.language = in.next();
  key.screen.action = in.next();
  key.screen.data = in.next();
  Shot shot;
  shot.hasStage = in.next() == "1";
  shot.written = in.next() == "1";
  shot.error = in.next();
  shot.language = in.next();
  // The count is read once, before the first entry. Each link takes two fields, so a count that
  // passed the check can still run out, which ends the loop.
  for (std::size_t i = 0, n = in.nextCount(); i < n && !in.failed; ++i) {
    Screen link;
    link.action = in.next();
    link.data = in.next();
    shot.links.push_back(std::move(link));
  }
  for (std::size_t i = 0, n = in.nextCount(); i < n && !in.failed; ++i) {
    const std::string kind = in.next();
    engine::ResourceId id{in.next(), std::nullopt};
    if (!kind.empty()) {
      const auto k = count(kind);
      // Checked before the cast, so that no number outside the enum becomes a kind.
      if (!k || *k >= kKindCount) return std::nullopt;
      id.kind = static_cast<engine::ResourceKind>(*k);
    }
    shot.uses.insert(std::move(id));
  }
  // Must come before the log is taken, or a message cut short would pass as a shot with an empty
  // log.
  if (in.failed) return std::nullopt;
  shot.log.assign(fields.begin() + static_cast<std::ptrdiff_t>(in.at), fields.end());
  return std::pair{std::move(key), std::move(shot)};
}

}  // namespace guide
