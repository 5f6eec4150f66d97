#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/DrawnDetail.h"
#include "engine/render/MipLevels.h"

namespace engine {
namespace {

Image Filled(int width, int height, std::vector<std::uint8_t> texels) {
  return {width, height, std::move(texels)};
}

TEST(MipLevelsTest, AHalfIsTheMeanOfEachTwoByTwo) {
  // Four texels of one quad, premultiplied: a transparent corner pulls the mean down in every channel.
  const Image source = Filled(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0});
  const Image half = HalfSize(source);
  ASSERT_EQ(half.width, 1);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(half.rgba, (std::vector<std::uint8_t>{64, 64, 64, 191}));
}

TEST(MipLevelsTest, LevelsAreSizedAsTheGraphicsLibrarySizesThem) {
  // A card's picture: odd sides round down, and a side that reaches one texel stays there.
  DecodedPixels decoded;
  decoded.pixels = Image{420, 588, std::vector<std::uint8_t>(420 * 588 * 4, 200)};
  MakeMipLevels(decoded, 2, true);
  EXPECT_EQ(decoded.level, 2);
  ASSERT_TRUE(decoded.pixels.has_value());
  EXPECT_EQ(decoded.pixels->width, 105);
  EXPECT_EQ(decoded.pixels->height, 147);
  ASSERT_FALSE(decoded.smaller.empty());
  int width = 105;
  int height = 147;
  for (const Image& level : decoded.smaller) {
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
    EXPECT_EQ(level.width, width);
    EXPECT_EQ(level.height, height);
    EXPECT_TRUE(level.IsWellFormed());
    // An even colour stays that colour at every level.
    EXPECT_EQ(level.rgba.front(), 200);
  }
  EXPECT_EQ(decoded.smaller.back().width, 1);
  EXPECT_EQ(decoded.smaller.back().height, 1);
  EXPECT_EQ(LevelSide(588, 2), 147);
  EXPECT_EQ(LevelSide(3, 5), 1);
}

TEST(MipLevelsTest, APictureCannotBeHalvedPastOneTexel) {
  DecodedPixels decoded;
  decoded.pixels = Filled(2, 1, {10, 20, 30, 40, 50, 60, 70, 80});
  MakeMipLevels(decoded, 5, false);
  EXPECT_EQ(decoded.level, 1);
  EXPECT_EQ(decoded.pixels->width, 1);
  EXPECT_TRUE(decoded.smaller.empty());
}

TEST(DrawnDetailTest, TheLevelKeepsATexelForEveryDrawnPixel) {
  struct Case {
    float scale;
    int level;
  };
  // A card's face, 420 x 588 texels.
  const Case cases[] = {
      {0.0f, 0},    // never drawn: whole
      {2.0f, 0},    // drawn larger than its picture
      {1.0f, 0},    // drawn texel for pixel
      {0.5f, 1},    // 210 x 294 drawn as 210 x 294
      {0.3f, 1},    // 126 pixels wide: 105 texels would be too few
      {0.25f, 2},   // 105 x 147
      {0.15f, 2},   // 63 pixels: 52 texels too few
      {0.001f, 8},  // a speck: down to the last level with both sides whole
  };
  for (const Case& item : cases) {
    EXPECT_EQ(DrawnDetail::LevelFor({420, 588}, item.scale), item.level) << item.scale;
  }
}

TEST(DrawnDetailTest, TheLargestDrawingCounts) {
  DrawnDetail detail;
  EXPECT_EQ(detail.Scale(), 0.0f);
  detail.Note(0.25f);
  detail.Note(0.1f);
  EXPECT_EQ(detail.Scale(), 0.25f);
  EXPECT_EQ(detail.Level({420, 588}), 2);
  detail.Note(0.6f);
  EXPECT_EQ(detail.Level({420, 588}), 0);
}

TEST(DrawnDetailTest, WhatWaitsForTheFirstDrawingRunsOnceThen) {
  DrawnDetail detail;
  int started = 0;
  detail.WhenKnown([&started] { ++started; });
  detail.WhenKnown([&started] { ++started; });
  detail.Note(0.0f);
  EXPECT_EQ(started, 0) << "a drawing of no size tells nothing";
  detail.Note(0.2f);
  EXPECT_EQ(started, 2);
  detail.Note(0.4f);
  EXPECT_EQ(started, 2) << "each runs once";
  // Once the detail is known, nothing need wait.
  detail.WhenKnown([&started] { ++started; });
  EXPECT_EQ(started, 3);
}

}  // namespace
}  // namespace engine
