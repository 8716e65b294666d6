#include "app/Registration.h"

#include "navigation/BackKey.h"
#include "navigation/LoadData.h"
#include "platform/core/ComponentRegistry.h"

namespace guide {

void registerComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::ComponentRegistry::instance();
  r.define<LoadData>().field("parent", &LoadData::parent);
  r.define<PhysicalBack>();
  r.define<Exit>().operation("OnClick", &Exit::OnClick);
  r.define<exit2>().operation("doExitGame", &exit2::doExitGame);
}

}  // namespace guide
