// The 3D pass, drawn headless: lit faces, depth, pictures through the picture cache, and the same
// bytes every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "TestPictures.h"
#include "platform/backend/gl/MeshPass.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/io/ResourceStore.h"

namespace engine::backend {
namespace {

using scene3d::MeshData;
using scene3d::MeshPart;
using scene3d::MeshVertex;
using scene3d::SceneView;

// A square of side 2 at depth z, facing the camera that looks along +z from the origin.
std::shared_ptr<MeshData> square(float z, Color color, std::shared_ptr<const scene3d::ModelPicture> picture = {}) {
  auto mesh = std::make_shared<MeshData>();
  MeshPart part;
  const Vector2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (Vector2 c : corners) {
    // The mesh stays changeable through the returned pointer, but the bounds are gathered here
    // from the positions; moving vertices later would leave them out of date.
    MeshVertex v;
    v.position = {c.x, c.y, z};
    v.normal = {0, 0, -1};
    // Corner (-1, 1), upper left, gets (0, 0) and corner (1, -1), lower right, gets (1, 1), so v
    // runs downwards.
    v.uv = {(c.x + 1) / 2, (1 - c.y) / 2};  // the picture's top row at the top
    part.vertices.push_back(v);
    mesh->bounds.add(v.position);
  }
  // Two triangles sharing the diagonal from corner 0 to 2, both counter-clockwise as the camera
  // sees them. That winding is the front; reversing it makes a back face.
  part.indices = {0, 1, 2, 0, 2, 3};
  part.material.baseColor = color;
  part.material.baseColorPicture = std::move(picture);
  mesh->parts.push_back(std::move(part));
  return mesh;
}

// Draws meshes through a MeshPass set as the renderer's scene pass, with no interface on top, and
// reads the 64x64 frame back. SetUp hands the pass a pointer to `view_`, so tests add meshes or
// change the camera there and call `frame` again, with no need to tell the pass.
class MeshPassRender : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      graphics_ = HeadlessBackend::create(store_, size_);
    } catch (const BackendError& e) {
      GTEST_SKIP() << "no offscreen GL context: " << e.what();
    }
    Renderer& r = graphics_->renderer();
    pass_ = std::make_unique<MeshPass>(r.gl(), r.flavour(), r.pictures());
    r.setScenePass(pass_.get());
    pass_->setView(&view_);
    view_.hasCamera = true;
    // With 60 degrees in a square frame, a square of side 2 at depth 3 reaches 1 / (3 * tan 30) =
    // 0.58 of the way from the centre to the edge, about pixels 14 to 50. The centre hits it and
    // the corners show the background.
    view_.projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.5f, 100.0f);
    view_.background = {0, 0, 1, 1};
    // The light's 0.75 and the ambient 0.25 add up to 1, so a face turned straight to the light
    // shows its base colour unchanged.
    view_.light = {{0, 0, -1}, {0.75f, 0.75f, 0.75f}, 0.25f};  // from the camera
  }
  void TearDown() override {
    // Runs after a skipped SetUp too, when there is no backend. Otherwise the pass is unset first,
    // because pass_ is destroyed before the renderer that points to it.
    if (graphics_) graphics_->renderer().setScenePass(nullptr);
  }
  std::vector<std::uint8_t> frame() {
    graphics_->renderer().render(DrawList{}, size_);
    PixelSize read;
    return graphics_->renderer().readFrame(read);
  }
  std::array<int, 3> at(const std::vector<std::uint8_t>& rgb, int x, int y) const {
    const std::size_t row = static_cast<std::size_t>(size_.height - 1 - y);
    const std::size_t i = (row * static_cast<std::size_t>(size_.width) + static_cast<std::size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
  // Allows two steps per channel for rounding in the lighting and the colour encoding.
  static void expectNear(std::array<int, 3> got, std::array<int, 3> want) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[static_cast<std::size_t>(c)], want[static_cast<std::size_t>(c)], 2) << c;
  }

  ResourceStore store_;
  PixelSize size_{64, 64};
  std::unique_ptr<HeadlessBackend> graphics_;
  std::unique_ptr<MeshPass> pass_;
  SceneView view_;
};

TEST_F(MeshPassRender, AFaceTurnedToTheLightIsLitOverTheBackground) {
  // Linear 0.5, 0.25, 0.125 under full light and ambient comes out as their sRGB encoding.
  view_.meshes.push_back({glm::translate(Matrix4(1.0f), Vector3(0, 0, 0)), square(3, {0.5f, 0.25f, 0.125f, 1})});
  const auto rgb = frame();
  // For red, 255 * 0.5^(1/2.2) is 186; the other two channels follow in the same way.
  expectNear(at(rgb, 32, 32), {186, 136, 99});
  EXPECT_EQ(at(rgb, 1, 1), (std::array<int, 3>{0, 0, 255})) << "the camera's background around it";
  EXPECT_EQ(pass_->stats().drawCalls, 1u);
  EXPECT_EQ(pass_->stats().triangles, 2u);

  // Turned away from the light by 60 degrees, half the light reaches it; edge-on, only the
  // ambient share, so no face is black.
  view_.meshes[0].world = glm::rotate(glm::translate(Matrix4(1.0f), Vector3(0, 0, 3)), glm::radians(60.0f), Vector3(0, 1, 0)) *
                          glm::translate(Matrix4(1.0f), Vector3(0, 0, -3));
  // The rotation goes about the square's own centre at depth 3, so pixel (32, 32) still falls on
  // its middle.
  const auto turned = frame();
  // The cosine of 60 degrees is 0.5, so 0.625 of the light remains. It applies before encoding:
  // red is 255 * 0.3125^(1/2.2), about 150.
  const float share = 0.25f + 0.75f * 0.5f;
  expectNear(at(turned, 32, 32), {static_cast<int>(std::lround(255 * std::pow(0.5f * share, 1 / 2.2f))),
                                  static_cast<int>(std::lround(255 * std::pow(0.25f * share, 1 / 2.2f))),
                                  static_cast<int>(std::lround(255 * std::pow(0.125f * share, 1 / 2.2f)))});
}

TEST_F(MeshPassRender, TheNearerFaceHidesTheFartherWhateverTheOrder) {
  // Neither order of drawing gives the right picture without depth testing: the nearest face is
  // second, and the farthest, drawn last, would paint the centre black.
  view_.meshes.push_back({Matrix4(1.0f), square(4, {0, 1, 0, 1})});
  view_.meshes.push_back({Matrix4(1.0f), square(2, {1, 0, 0, 1})});
  view_.meshes.push_back({Matrix4(1.0f), square(6, {0, 0, 0, 1})});
  const auto rgb = frame();
  EXPECT_GT(at(rgb, 32, 32)[0], 200);
  EXPECT_EQ(at(rgb, 32, 32)[1], 0);
  const auto again = frame();
  EXPECT_EQ(rgb, again) << "the same frame gives the same bytes";
}

TEST_F(MeshPassRender, ABackFaceIsNotDrawnUnlessTheMaterialIsDoubleSided) {
  // Seen from behind: wound the other way round, its normal pointing away.
  auto mesh = square(3, {1, 1, 1, 1});
  // Reversing the whole index list turns both triangles round, to 3, 2, 0 and 2, 1, 0.
  std::reverse(mesh->parts[0].indices.begin(), mesh->parts[0].indices.end());
  for (MeshVertex& v : mesh->parts[0].vertices) v.normal = {0, 0, 1};
  view_.meshes.push_back({Matrix4(1.0f), mesh});
  EXPECT_EQ(at(frame(), 32, 32), (std::array<int, 3>{0, 0, 255}));
  // The view holds the same mesh, so the changed material applies from the next frame. The normal
  // still points away from the light, so a bright result means it is turned round for the back
  // side.
  mesh->parts[0].material.doubleSided = true;
  EXPECT_GT(at(frame(), 32, 32)[0], 200) << "lit on its other side as on its front";
}

TEST_F(MeshPassRender, APictureComesThroughThePictureCacheAndIsTintedByTheColour) {
  fixtures::TempFolder folder;
  const Color white{1, 1, 1, 1}, black{0, 0, 0, 1};
  ASSERT_TRUE(fixtures::writePicture(folder.path() / "p.png", 8, 8, black, &white));
  std::ifstream in(folder.path() / "p.png", std::ios::binary);
  auto picture = std::make_shared<scene3d::ModelPicture>();
  picture->key = "Models/m#image0";
  // The bytes are the PNG file as it stands; decoding is left to the picture cache.
  picture->encoded.assign(std::istreambuf_iterator<char>(in), {});
  view_.meshes.push_back({Matrix4(1.0f), square(2, {1, 0.5f, 1, 1}, picture)});
  const auto rgb = frame();
  // At depth 2 the square covers about pixels 4 to 60, so y = 50 and y = 14 fall in its upper and
  // lower halves. The tint applies in linear light: green at 0.5 encodes to 186, not 128.
  expectNear(at(rgb, 32, 50), {255, 186, 255});  // the white upper half, tinted
  expectNear(at(rgb, 32, 14), {0, 0, 0});        // the black lower half
  EXPECT_EQ(graphics_->renderer().pictures().textureCount(), 1u);
}

TEST_F(MeshPassRender, WithoutACameraTheFrameIsTheInterfaceAlone) {
  view_.hasCamera = false;
  view_.meshes.push_back({Matrix4(1.0f), square(3, {1, 1, 1, 1})});
  // Black rather than the view's blue: without a camera neither the mesh nor the view's background
  // is drawn.
  EXPECT_EQ(at(frame(), 32, 32), (std::array<int, 3>{0, 0, 0})) << "the renderer's own clear colour";
}

}  // namespace
}  // namespace engine::backend
