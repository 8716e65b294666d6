#include "app/check/Contrast.h"

#include <gtest/gtest.h>

namespace guide::check {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

TEST(Contrast, SpansOneToTwentyOne) {
  EXPECT_NEAR(contrastRatio(kBlack, kWhite), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(kWhite, kBlack), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(kWhite, kWhite), 1.0, 1e-9);
}

TEST(Contrast, GreysAroundTheReadableLimit) {
  // #767676 is the lightest grey readable on white, #777777 just misses.
  EXPECT_GE(contrastRatio(Rgba{0x76, 0x76, 0x76, 255}, kWhite), kReadableContrast);
  EXPECT_LT(contrastRatio(Rgba{0x77, 0x77, 0x77, 255}, kWhite), kReadableContrast);
}

TEST(Contrast, TransparentTextHasNone) {
  // A colour written without "a" is fully transparent: the text is not there at all.
  EXPECT_NEAR(contrastRatio(Rgba{0, 0, 0, 0}, kWhite), 1.0, 1e-9);
  EXPECT_LT(contrastRatio(Rgba{0, 0, 0, 60}, kWhite), kReadableContrast);
}

TEST(Contrast, TransparentBackgroundShowsTheEmptyScreen) {
  EXPECT_NEAR(contrastRatio(kWhite, Rgba{255, 255, 255, 0}), 21.0, 1e-9);
}

TEST(Contrast, LuminanceWeighsGreenMost) {
  EXPECT_GT(relativeLuminance(Rgba{0, 255, 0, 255}), relativeLuminance(Rgba{255, 0, 0, 255}));
  EXPECT_GT(relativeLuminance(Rgba{255, 0, 0, 255}), relativeLuminance(Rgba{0, 0, 255, 255}));
}

}  // namespace
}  // namespace guide::check
