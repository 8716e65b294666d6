/*
 * Makes the service components known to the process-wide component registry, so that a stage can
 * name them, set their listed fields and call their operations. Two classes' reset functions go to
 * the process reset in the same run.
 */
#include "services/Registration.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessReset.h"
#include "services/ContentHolderResizer.h"
#include "services/GoogleDirections.h"
#include "services/MarkerDBHash.h"
#include "services/MoveToBack.h"
#include "services/Noty.h"
#include "services/ScrollSanp.h"

namespace services {

void registerServices() {
  static bool done = false;
  // Later calls return here, so no component is defined and no reset registered a second time.
  if (done) return;
  done = true;
  auto& r = engine::ComponentRegistry::instance();
  r.define<Noty>().operation("CloseWindow", &Noty::CloseWindow);
  r.define<MoveToBack>();
  r.define<ContentHolderResizer>()
      .field("padding", &ContentHolderResizer::padding)
      .field("menupad", &ContentHolderResizer::menupad)
      .field("divider", &ContentHolderResizer::divider, &ContentHolderResizer::acceptsDivider, "other than 0");
  // The minimum of two matches ScrollSanp::setUp, which throws below that because it measures the
  // spacing between cells 0 and 1. MusicSource is not required, since playClick does nothing
  // without one.
  r.define<ScrollSanp>()
      .field("ScrollPanel", &ScrollSanp::ScrollPanel).required()
      .field("_Bttn", &ScrollSanp::_Bttn).required().atLeast(2)
      .field("_center", &ScrollSanp::_center).required()
      .field("_RectPanel", &ScrollSanp::_RectPanel).required()
      .resource("MusicClip", &ScrollSanp::MusicClip, engine::ResourceKind::Sound, &engine::loadAudioClip)
      .field("MusicSource", &ScrollSanp::MusicSource)
      .field("isDragging", &ScrollSanp::isDragging)
      .operation("Onvaluechange", &ScrollSanp::Onvaluechange);
  engine::registerProcessReset("MarkerDBHash", &MarkerDBHash::ResetState);
  engine::registerProcessReset("GoogleDirections", &GoogleDirections::ResetState);
}

}  // namespace services
