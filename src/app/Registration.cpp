#include "app/Registration.h"

#include "navigation/LoadData.h"
#include "platform/core/ComponentRegistry.h"

namespace guide {

void registerComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::ComponentRegistry::instance();
  r.define<LoadData>().field("parent", &LoadData::parent);
}

}  // namespace guide
