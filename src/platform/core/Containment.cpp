/*
 * Joins the place and the reason into one line for log.
 */
#include "platform/core/Containment.h"

namespace engine {

void logFailure(std::string_view where, std::string_view what) {
  std::string line = "Failure in ";
  line += where;
  line += ": ";
  line += what;
  log(line);
}

}  // namespace engine
