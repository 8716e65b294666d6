/*
 * Collects shared marker dictionaries in one process-wide list that exists only after the first
 * Set.
 */
#include "services/MarkerDBHash.h"

#include <algorithm>

std::optional<std::vector<std::shared_ptr<MarkerDBHash::Properties>>> MarkerDBHash::globalProps;

void MarkerDBHash::ResetState() { globalProps.reset(); }

void MarkerDBHash::Set(std::shared_ptr<Properties> props) {
  if (!globalProps) globalProps.emplace();
  // Compares pointers, not contents: two separate dictionaries with equal entries both stay.
  if (std::find(globalProps->begin(), globalProps->end(), props) == globalProps->end())
    globalProps->push_back(std::move(props));
}
