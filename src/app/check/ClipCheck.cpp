/*
 * Tries to decode a clip's first picture and reports what goes wrong at the clip's file.
 */
#include "app/check/ClipCheck.h"

#include "platform/backend/media/MediaModule.h"

namespace guide::check {

void checkClip(CheckContext& context, const std::string& path) {
  const auto file = context.store().locate(path, engine::ResourceKind::Clip);
  // A path that locates no file gives no finding here.
  if (!file) return;
  const std::string where = context.displayPath(*file);
  std::string error;
  auto decoder = engine::backend::moduleVideoDecoding().open(engine::MediaLocation(*file), {}, error);
  engine::VideoPicture first;
  if (decoder && !decoder->next(first)) error = decoder->takeProblem().value_or("no picture in it decodes");
  if (!decoder || first.rgba.empty()) {
    context.report().error(where, 0, 0, "the clip cannot be played: " + error);
    return;
  }
  // A picture has been decoded by now, so a problem that remains is only a warning.
  if (auto problem = decoder->takeProblem()) context.report().warning(where, 0, 0, *problem);
}

}  // namespace guide::check
