#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/pictures/PictureLoader.h"
#include "platform/draw/PictureAvailability.h"

namespace engine::backend {

using TextureName = std::uint32_t;

// Makes and frees GPU textures; a fake in tests.
class TextureUploader {
 public:
  virtual ~TextureUploader() = default;
  virtual TextureName upload(const DecodedPicture& picture) = 0;
  virtual void release(TextureName texture) = 0;
  // Waits until textures released so far are really gone: a driver keeps those that queued
  // frames still draw, and where no display paces the frames, the queue can grow long.
  virtual void settle() {}
};

struct PictureTexture {
  TextureName texture = 0;
  PixelSize size;    // of the texture
  PixelSize source;  // of the picture in its file
};

enum class PictureState { Ready, Loading, Failed };

struct PictureLookup {
  PictureState state = PictureState::Loading;
  // Ready: the picture at the size asked for. Loading: a smaller copy while the right one is
  // decoded, when there is one. Failed: none.
  std::optional<PictureTexture> texture;
};

// Textures of pictures by resource path and decode size, within a memory budget. Pictures not
// drawn in the current frame are evicted least recently drawn first to make room under the
// budget; those drawn now stay even past it, since the frame needs them. Pictures that fill much
// of the frame (photographs in a gallery) are kept fewer still: once out of sight, only the few
// drawn last stay. Main thread only.
class PictureCache : public PictureAvailability {
 public:
  // A phone's share: some twenty photographs at the width of the screen.
  static constexpr std::size_t kDefaultBudget = 64u << 20;
  // Large pictures out of sight that stay: the pages either side of a gallery's shown one. Paging
  // on would otherwise hold as many photographs as the budget takes, all of them left behind.
  static constexpr std::size_t kLargeKeptOutOfSight = 2;

  PictureCache(PictureLoader& loader, TextureUploader& uploader, std::size_t budgetBytes = kDefaultBudget);
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;
  ~PictureCache() override;

  // Starts a frame: uploads what finished decoding and keeps to the budget.
  void beginFrame();
  // The picture for drawing at the on-screen size; asks for a decode when it has none as large.
  // With encoded bytes, path is only the picture's key and the bytes are decoded instead.
  PictureLookup acquire(std::string_view path, PixelSize onScreen, std::shared_ptr<const std::string> encoded = {});
  // Ends a frame of the size: lets go of the large pictures out of sight but the last few.
  void endFrame(PixelSize frame);
  // Takes finished decodes now (beginFrame does this too).
  void takeFinished();
  // Here once any copy of the picture is uploaded, Missing once it failed.
  PictureReadiness readiness(std::string_view path) const override;
  // Decodes that came back, as a picture or a failure: what a frame shows may differ after one.
  std::uint64_t outcomes() const { return outcomes_; }
  // Whether a decode asked for is not back yet.
  bool decoding() const;

  std::size_t residentBytes() const { return residentBytes_; }
  std::size_t textureCount() const;
  std::size_t budget() const { return budget_; }
  void setBudget(std::size_t bytes) { budget_ = bytes; }
  // Frees every texture; pictures are decoded again when next drawn.
  void clear();
  // Frees the textures of one picture, whose file changed: it is decoded again when next drawn.
  void forget(std::string_view path);
  // While on, a picture is drawn only from a copy of the very size a decode would give now, never
  // from a larger one kept from an earlier screen: what a frame shows then does not depend on
  // what was drawn before it (shots drawn in any order, by any number of processes).
  void setExactSizes(bool on) { exactSizes_ = on; }

 private:
  struct Variant {
    PictureTexture texture;
    PixelSize limit;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
  };
  struct Entry {
    std::vector<Variant> variants;
    std::vector<PixelSize> pending;  // decode limits asked for and not back yet
    std::optional<PixelSize> source;
    bool failed = false;
  };

  // Evicts the least recently drawn until what is resident and incoming fits the budget.
  void evictOverBudget(std::size_t incoming = 0);

  PictureLoader& loader_;
  TextureUploader& uploader_;
  std::size_t budget_;
  bool exactSizes_ = false;
  std::size_t residentBytes_ = 0;
  std::uint64_t frame_ = 1;
  std::uint64_t outcomes_ = 0;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine::backend
