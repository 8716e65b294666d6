/*
 * Makes the navigation components known to the component registry, with the fields and operations
 * that can be reached by name, and hands over the resets of their static state. A static flag
 * makes each call after the first return at once.
 */
#include "navigation/Registration.h"

#include "navigation/DontDestroy.h"
#include "navigation/Exit.h"
#include "navigation/LoadData.h"
#include "navigation/PhysicalBack.h"
#include "navigation/SettingsLoader.h"
#include "navigation/TitleFit.h"
#include "navigation/Undo.h"
#include "navigation/exit2.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessReset.h"

namespace navigation {

void registerNavigation() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::ComponentRegistry::instance();
  r.define<LoadData>().field("parent", &LoadData::parent);
  r.define<SettingsLoader>();
  r.define<PhysicalBack>();
  // The string is the name the operation is registered under; renaming the method does not change
  // it.
  r.define<Exit>().operation("OnClick", &Exit::OnClick);
  r.define<exit2>().operation("doExitGame", &exit2::doExitGame);
  r.define<DontDestroy>();
  r.define<TitleFit>()
      .field("minFontSize", &TitleFit::minFontSize)
      .field("spacing", &TitleFit::spacing)
      .field("padding", &TitleFit::padding);
  // These three keep state in static members, which outlive any one component, so each needs a
  // function that clears it.
  engine::registerProcessReset("LoadData", &LoadData::ResetState);
  engine::registerProcessReset("Undo", &Assets::Scripts::Undo::ResetState);
  engine::registerProcessReset("SettingsLoader", &SettingsLoader::ResetState);
}

}  // namespace navigation
