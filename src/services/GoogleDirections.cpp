/*
 * Defines the process-wide route data and its reset, which gives the fields the same values as the
 * definitions below; a new field belongs in both places.
 */
#include "services/GoogleDirections.h"

std::optional<std::string> GoogleDirections::startAddress;
std::optional<std::string> GoogleDirections::endAddress;
glm::vec2 GoogleDirections::startCoordinates{0, 0};
glm::vec2 GoogleDirections::endCoordinates{0, 0};
bool GoogleDirections::dontSearchRoute = false;

void GoogleDirections::ResetState() {
  startAddress.reset();
  endAddress.reset();
  startCoordinates = {0, 0};
  endCoordinates = {0, 0};
  dontSearchRoute = false;
}
