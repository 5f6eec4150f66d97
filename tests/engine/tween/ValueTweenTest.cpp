/*
 * Checks tweens of plain values: integers, floats, colours and points, driven through a getter and
 * a setter instead of a transform. The lambdas read and write a local variable, and the tests
 * compare it after a known number of frames or collect it in OnUpdate. Also covered is a start
 * value given by the caller, both of the right type and of a wrong one.
 */
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class ValueTween : public TweenFixture {};

TEST_F(ValueTween, AnIntegerCountHitsEveryNumberOnceInOrder) {
  int score = 0;
  std::vector<int> shown;
  engine
      .To<int>(
          nullptr, [&] { return score; }, [&](int v) { score = v; }, 5, 0.6f)
      .OnUpdate([&] {
        // Keeps a number only when it changes. Over 36 frames the default ease starts fastest, at
        // about 5 x (1 - (35/36)^2) = 0.27 in the first frame, so the list opens with 0 and no
        // number can be jumped over.
        if (shown.empty() || shown.back() != score) shown.push_back(score);
      });
  Frames(40);
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

struct RoundingCase {
  int from;
  int to;
  // The value after each frame; its length also sets the duration, so every entry matches one
  // update.
  std::vector<int> perFrame;
};

class IntegerRounding : public TweenFixture, public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(IntegerRounding, RoundsHalvesAwayFromZero) {
  int value = GetParam().from;
  std::vector<int> seen;
  const auto frames = static_cast<float>(GetParam().perFrame.size());
  engine
      .To<int>(
          nullptr, [&] { return value; }, [&](int v) { value = v; }, GetParam().to, frames * FRAME)
      .SetEasing(Ease::LINEAR)
      .OnUpdate([&] { seen.push_back(value); });
  // Two frames more than listed, so an update after completion would lengthen `seen` and fail.
  Frames(static_cast<int>(GetParam().perFrame.size()) + 2);
  EXPECT_EQ(seen, GetParam().perFrame);
}

// 0 to 3 in four frames passes 0.75, 1.5, 2.25 and 3, giving 1, 2, 2, 3. Downwards, -1.5 must
// become -2, mirroring the positive case.
INSTANTIATE_TEST_SUITE_P(Counts, IntegerRounding,
                         ::testing::Values(RoundingCase{0, 3, {1, 2, 2, 3}},
                                           RoundingCase{0, -3, {-1, -2, -2, -3}}, RoundingCase{0, 1, {1, 1}},
                                           RoundingCase{0, -1, {-1, -1}},
                                           RoundingCase{2, -2, {1, 0, -1, -2}}));

TEST_F(ValueTween, AColourReachesItsEndExactly) {
  glm::vec4 colour{1, 0.5f, 0.25f, 0};
  engine
      .To<glm::vec4>(
          nullptr, [&] { return colour; }, [&](glm::vec4 c) { colour = c; }, {1, 0.5f, 0.25f, 0.7f}, 0.2f)
      .SetEasing(Ease::LINEAR);
  Frames(6);
  EXPECT_NEAR(colour.a, 0.35f, 1e-5f);
  // Channels whose start and end are equal must not drift at all, hence the exact comparison
  // halfway.
  EXPECT_EQ(glm::vec3(colour), glm::vec3(1, 0.5f, 0.25f));
  Frames(6);
  EXPECT_EQ(colour, glm::vec4(1, 0.5f, 0.25f, 0.7f));
}

TEST_F(ValueTween, APointOfTwoCoordinatesMovesAlongTheLine) {
  glm::vec2 anchored{0, 0};
  engine
      .To<glm::vec2>(
          nullptr, [&] { return anchored; }, [&](glm::vec2 p) { anchored = p; }, {100, -50}, 0.2f)
      .SetEasing(Ease::LINEAR);
  Frames(3);
  EXPECT_NEAR(anchored.x, 25, 1e-3f);
  EXPECT_NEAR(anchored.y, -12.5f, 1e-3f);
}

TEST_F(ValueTween, StartsFromAGivenValueWithoutReadingTheTarget) {
  float volume = 0.9f;
  int reads = 0;
  engine
      .To<float>(
          nullptr,
          [&] {
            ++reads;
            return volume;
          },
          [&](float v) { volume = v; }, 1.0f, 0.2f)
      .SetEasing(Ease::LINEAR)
      .StartFrom(0.2f);
  Frames(6);
  // Halfway from 0.2 to 1 is 0.6; starting from the variable's own 0.9 would give 0.95.
  EXPECT_NEAR(volume, 0.6f, 1e-5f);
  EXPECT_EQ(reads, 0);
}

TEST_F(ValueTween, AStartValueOfTheWrongKindIsRefusedAndSaidSo) {
  float volume = 0.4f;
  engine
      .To<float>(
          nullptr, [&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 0.2f)
      .SetEasing(Ease::LINEAR)
      .StartFrom(3);
  // StartFrom(3) passes an int to a float tween; it is logged and not converted.
  EXPECT_TRUE(Log::Contains("start value of another kind"));
  Frames(6);
  // The tween runs on from the target's own value: 0.4 + 0.6 x 0.5 = 0.7.
  EXPECT_NEAR(volume, 0.7f, 1e-5f);
}

}  // namespace
}  // namespace engine
