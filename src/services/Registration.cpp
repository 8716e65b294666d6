#include "services/Registration.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessReset.h"
#include "services/GoogleDirections.h"
#include "services/MarkerDBHash.h"
#include "services/Noty.h"

namespace services {

void registerServices() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::ComponentRegistry::instance().define<Noty>().operation("CloseWindow", &Noty::CloseWindow);
  engine::registerProcessReset("MarkerDBHash", &MarkerDBHash::ResetState);
  engine::registerProcessReset("GoogleDirections", &GoogleDirections::ResetState);
}

}  // namespace services
