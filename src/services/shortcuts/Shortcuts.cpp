/*
 * Turns button clicks into navigation. Four operations call LoadData::ChangeScene, three with a
 * fixed action and one with the action taken from its argument; the fifth opens its own address
 * through the world's system services. registerShortcuts publishes them to stages by name.
 */
#include "services/shortcuts/Shortcuts.h"

#include "navigation/LoadData.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/io/SystemServices.h"

void klik::k(std::string dugme) { LoadData::ChangeScene("list", dugme, {}); }
void klik2::k2(std::string dugme2) { LoadData::ChangeScene("infoFinal", dugme2, {}); }
void klikn::s(std::string dugmes) { LoadData::ChangeScene(dugmes, "", {}); }
void kliku::k3() { world().system().openUrl(address); }
void klikv::k3(std::string dugme3) { LoadData::ChangeScene("video", dugme3, {}); }

void registerShortcuts() {
  auto& r = engine::ComponentRegistry::instance();
  // The operation works on the argument passed with the call, not on the registered _dugme field.
  r.define<klik>().field("_dugme", &klik::_dugme).operation("k", &klik::k);
  r.define<klik2>().field("_dugme2", &klik2::_dugme2).operation("k2", &klik2::k2);
  r.define<klikn>().field("_dugmes", &klikn::_dugmes).operation("s", &klikn::s);
  r.define<kliku>().field("address", &kliku::address).operation("k3", &kliku::k3);
  r.define<klikv>().field("_dugme3", &klikv::_dugme3).operation("k3", &klikv::k3);
}
