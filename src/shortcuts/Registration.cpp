/*
 * Publishes the button shortcut components to stages through the shared component registry, each
 * with one field and one operation.
 */
#include "shortcuts/Registration.h"

#include "platform/core/ComponentRegistry.h"
#include "shortcuts/klik.h"
#include "shortcuts/klik2.h"
#include "shortcuts/klikn.h"
#include "shortcuts/kliku.h"
#include "shortcuts/klikv.h"

namespace shortcuts {

void registerShortcuts() {
  auto& r = engine::ComponentRegistry::instance();
  r.define<klik>().field("_dugme", &klik::_dugme).operation("k", &klik::k);
  r.define<klik2>().field("_dugme2", &klik2::_dugme2).operation("k2", &klik2::k2);
  r.define<klikn>().field("_dugmes", &klikn::_dugmes).operation("s", &klikn::s);
  // Here the operation takes no argument and reads the registered field; the other four work on
  // the argument they are called with.
  r.define<kliku>().field("address", &kliku::address).operation("k3", &kliku::k3);
  r.define<klikv>().field("_dugme3", &klikv::_dugme3).operation("k3", &klikv::k3);
}

}  // namespace shortcuts
