#include "app/Registration.h"

#include "navigation/Exit.h"
#include "navigation/PhysicalBack.h"
#include "navigation/exit2.h"
#include "navigation/LoadData.h"
#include "navigation/SettingsLoader.h"
#include "navigation/DontDestroy.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/UiComponents.h"
#include "screens/Registration.h"
#include "services/Noty.h"
#include "services/Registration.h"
#include "shortcuts/Registration.h"

namespace guide {

void registerComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::registerUiComponents();
  auto& r = engine::ComponentRegistry::instance();
  r.define<engine::AudioSource>().field("volume", &engine::AudioSource::volume);
  r.define<LoadData>().field("parent", &LoadData::parent);
  r.define<SettingsLoader>();
  r.define<PhysicalBack>();
  r.define<Exit>().operation("OnClick", &Exit::OnClick);
  r.define<exit2>().operation("doExitGame", &exit2::doExitGame);
  r.define<DontDestroy>();
  r.define<Noty>().operation("CloseWindow", &Noty::CloseWindow);
  services::registerServices();
  shortcuts::registerShortcuts();
  screens::registerScreens();
}

}  // namespace guide
