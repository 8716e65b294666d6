/*
 * Keeps one process-wide list of named reset functions and runs it front to back.
 */
#include "platform/core/ProcessReset.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

struct Entry {
  std::string owner;
  std::function<void()> reset;
};

std::vector<Entry>& entries() {
  // Built on first use, so it exists whenever an owner registers.
  static std::vector<Entry> list;
  return list;
}

}  // namespace

void registerProcessReset(std::string_view owner, std::function<void()> reset) {
  auto& list = entries();
  const auto same = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.owner == owner; });
  if (same != list.end()) {
    same->reset = std::move(reset);
    return;
  }
  list.push_back(Entry{std::string(owner), std::move(reset)});
}

void runProcessResets() {
  // A reset must not register a new owner, because growing the list would invalidate this loop's
  // iterators.
  for (const Entry& e : entries()) e.reset();
}

std::vector<std::string> processResetOwners() {
  std::vector<std::string> owners;
  for (const Entry& e : entries()) owners.push_back(e.owner);
  return owners;
}

}  // namespace engine
