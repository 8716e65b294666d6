// Pictures that take a while: the loading look, its turning mark and the fade, on the world's clock.
#include "platform/ui/LoadingLook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "UiWorld.h"
#include "platform/draw/PictureAvailability.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureArrival.h"

namespace {

using engine::PictureReadiness;
using engine::QuadCommand;

class Shelf : public engine::PictureAvailability {
 public:
  std::map<std::string, PictureReadiness, std::less<>> pictures;
  PictureReadiness readiness(std::string_view path) const override {
    const auto it = pictures.find(path);
    return it == pictures.end() ? PictureReadiness::Coming : it->second;
  }
};

// A page whose loading look is 0.05 s patient and fades in over 0.2 s, and a photo on it.
class LoadingLook : public ::testing::Test {
 protected:
  LoadingLook() : w({400, 400}) {
    page = &w.world.createRoot("Page");
    page->addRect({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& look = page->add<engine::LoadingLook>();
    look.color = {0, 0.5f, 0.5f, 1};
    look.fadeSeconds = 0.2f;
    photo = &uitest::box(*page, "Photo", {0, 0}, {400, 300}).add<engine::Image>();
    photo->picture = "Pictures/photo";
    photo->showLoading = true;
    w.ui.setPictureAvailability(&shelf);
  }

  // The commands at the world's time after so many more frames, but the look's own last one:
  // its mark unseen, every frame, so that the mark is at hand before any picture waits.
  std::vector<QuadCommand> after(int frames) {
    for (int i = 0; i < frames; ++i) w.frame();
    engine::DrawList list;
    w.ui.collect(w.world, list);
    std::vector<QuadCommand> quads;
    for (const auto& c : list.commands()) quads.push_back(std::get<QuadCommand>(c));
    EXPECT_EQ(pictureOf(quads.at(quads.size() - 1)), "ui/loading");
    EXPECT_EQ(quads.back().color.a, 0.0f);
    quads.pop_back();
    return quads;
  }
  static std::string pictureOf(const QuadCommand& q) {
    const auto* p = std::get_if<engine::PictureSource>(&q.texture);
    return p != nullptr ? p->path : "";
  }
  // The mark's turn, from its lower edge.
  static float turnOf(const QuadCommand& mark) {
    const engine::Vector2 edge = mark.corners[1] - mark.corners[0];
    return std::atan2(edge.y, edge.x);
  }

  uitest::UiWorld w;
  Shelf shelf;
  engine::DisplayObject* page = nullptr;
  engine::Image* photo = nullptr;
};

TEST_F(LoadingLook, APictureLateToComeShowsTheTurningLookThenFadesIn) {
  auto quads = after(0);
  ASSERT_EQ(quads.size(), 1u) << "within a frame or two nothing stands in";
  EXPECT_EQ(pictureOf(quads[0]), "Pictures/photo");
  EXPECT_EQ(quads[0].color.a, 1.0f);

  quads = after(6);  // 0.1 s
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_FLOAT_EQ(quads[0].color.a, 0.12f) << "a pale box of the look's colour";
  EXPECT_EQ(quads[0].corners, (engine::Corners{{{0, 0}, {400, 0}, {400, 300}, {0, 300}}}));
  EXPECT_EQ(pictureOf(quads[1]), "ui/loading");
  EXPECT_EQ(quads[1].color, (engine::Color{0, 0.5f, 0.5f, 1}));
  EXPECT_NEAR(glm::length(quads[1].corners[1] - quads[1].corners[0]), 96, 1e-3);
  EXPECT_EQ(pictureOf(quads[2]), "Pictures/photo") << "still asked for, unseen";
  EXPECT_EQ(quads[2].color.a, 0.0f);
  const float turn = turnOf(quads[1]);
  const engine::Vector2 middle = (quads[1].corners[0] + quads[1].corners[2]) * 0.5f;
  EXPECT_NEAR(middle.x, 200, 1e-3);
  EXPECT_NEAR(middle.y, 150, 1e-3);
  quads = after(6);
  EXPECT_NEAR(turnOf(quads[1]) - turn, -2 * 3.14159265f * 0.1f, 1e-3) << "a turn a second, clockwise";

  shelf.pictures["Pictures/photo"] = PictureReadiness::Here;
  const struct {
    int frames;
    float picture;
  } fade[] = {{0, 0}, {6, 0.5f}, {3, 0.75f}, {2, 11.0f / 12}};
  for (const auto& step : fade) {
    quads = after(step.frames);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(pictureOf(quads[2]), "Pictures/photo");
    EXPECT_NEAR(quads[2].color.a, step.picture, 1e-4);
    EXPECT_NEAR(quads[1].color.a, 1 - step.picture, 1e-4) << "the look fades out as the picture comes in";
  }
  quads = after(2);  // 0.23 s
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].color.a, 1.0f);
}

TEST_F(LoadingLook, APictureThereAtOnceOrThatCannotBeShownGetsNoLook) {
  shelf.pictures["Pictures/photo"] = PictureReadiness::Here;
  for (int frames : {0, 1, 6, 60}) EXPECT_EQ(after(frames).size(), 1u) << frames;
  // A picture the backend decodes when it is first drawn (headless): there by the next frame.
  photo->picture = "Pictures/next";
  EXPECT_EQ(after(0).size(), 1u);
  shelf.pictures["Pictures/next"] = PictureReadiness::Here;
  auto quads = after(1);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].color.a, 1.0f);
  // A broken file ends the look; icons that do not ask for it never have it.
  photo->picture = "Pictures/broken";
  EXPECT_EQ(after(0).size(), 1u);
  EXPECT_EQ(after(12).size(), 3u);
  shelf.pictures["Pictures/broken"] = PictureReadiness::Missing;
  EXPECT_EQ(after(1).size(), 1u);
  photo->picture = "Pictures/slow";
  photo->showLoading = false;
  EXPECT_EQ(after(0).size(), 1u);
  EXPECT_EQ(after(12).size(), 1u);
}

TEST(PictureArrival, ANewPathStartsAgainAndAPictureOnceThereStays) {
  engine::PictureArrival arrival;
  EXPECT_EQ(arrival.update("a", PictureReadiness::Coming, 0, 0.05, 0.2).loading, 0);
  EXPECT_EQ(arrival.update("a", PictureReadiness::Coming, 1, 0.05, 0.2).loading, 1);
  EXPECT_EQ(arrival.update("a", PictureReadiness::Here, 2, 0.05, 0.2).picture, 0);
  EXPECT_EQ(arrival.update("a", PictureReadiness::Coming, 3, 0.05, 0.2).picture, 1) << "evicted, not waited for";
  EXPECT_EQ(arrival.update("b", PictureReadiness::Coming, 4, 0.05, 0.2).loading, 0);
  EXPECT_EQ(arrival.update("b", PictureReadiness::Here, 4.04, 0.05, 0.2).picture, 1);
  EXPECT_EQ(arrival.update("c", PictureReadiness::Coming, 5, 0.05, 0).loading, 0);
  EXPECT_EQ(arrival.update("c", PictureReadiness::Here, 6, 0.05, 0).picture, 1) << "no fade asked for";
}

}  // namespace
