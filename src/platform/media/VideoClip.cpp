/*
 * Looks a path up in the resource store as a clip and pairs it with the file found there.
 */
#include "platform/media/VideoClip.h"

#include "platform/io/ResourceStore.h"

namespace engine {

std::shared_ptr<const VideoClip> loadVideoClip(const ResourceStore& store, std::string_view path) {
  auto file = store.locate(path, ResourceKind::Clip);
  if (!file) return nullptr;
  return std::make_shared<const VideoClip>(VideoClip{std::string(path), *file});
}

}  // namespace engine
