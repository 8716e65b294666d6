// The first screen's pictures decoding before the renderer that draws them exists.
#include <gtest/gtest.h>

#include "TestPictures.h"
#include "platform/backend/EarlyParts.h"
#include "platform/backend/draw/QuadGeometry.h"

namespace engine::backend {
namespace {

class CountingUploader : public TextureUploader {
 public:
  TextureName upload(const DecodedPicture&) override { return ++uploads; }
  void release(TextureName) override {}
  TextureName uploads = 0;
};

QuadCommand pictureQuad(const std::string& path, Rect box, std::optional<Rect> clip = std::nullopt) {
  QuadCommand q;
  q.corners = cornersOf(box);
  q.texture = PictureSource{path, std::nullopt};
  q.clip = clip;
  return q;
}

// Each picture the list shows is decoded at the size the renderer asks for when it draws the
// same list, so its first frame has it at once; what the frame does not show is not decoded.
TEST(EarlyParts, DecodeTheListsShownPicturesAtTheSizeTheRendererWillAskFor) {
  const fixtures::TempFolder folder;
  for (const char* name : {"shown", "below", "clipped"})
    ASSERT_TRUE(fixtures::writePicture(folder.path() / (std::string(name) + ".png"), 512, 512, {1, 0, 0, 1}));
  ResourceStore store;
  store.addRoot(folder.path());
  RendererOptions options;  // background decoding, as in a window
  const EarlyParts parts = EarlyParts::open(store, options, {100, 200});
  DrawList list;
  list.add(pictureQuad("shown", {{10, 10}, {60, 40}}));
  list.add(pictureQuad("below", {{10, -90}, {60, -10}}));
  list.add(pictureQuad("clipped", {{10, 10}, {60, 40}}, Rect{{70, 10}, {90, 40}}));
  parts.prefetchPictures(list);
  parts.pictures->waitIdle();

  CountingUploader uploader;
  PictureCache cache(*parts.pictures, uploader);
  cache.beginFrame();
  const Rect frame{{0, 0}, {100, 200}};
  std::vector<PictureState> states;
  for (const DrawCommand& command : list.commands()) {
    const auto& quad = std::get<QuadCommand>(command);
    states.push_back(cache
                         .acquire(std::get<PictureSource>(quad.texture).path,
                                  pictureSizeOnScreen(quad, std::get<PictureSource>(quad.texture)))
                         .state);
    EXPECT_EQ(quadShows(quad, frame), states.size() == 1);
  }
  EXPECT_EQ(states, (std::vector<PictureState>{PictureState::Ready, PictureState::Loading, PictureState::Loading}));
  EXPECT_EQ(uploader.uploads, 1u);
}

}  // namespace
}  // namespace engine::backend
