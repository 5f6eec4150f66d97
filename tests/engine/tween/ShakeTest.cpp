/*
 * Plays position shakes frame by frame and checks the path they leave. Record starts a shake on a
 * fresh target and returns the offset after each frame, so index i holds the state after frame i +
 * 1. The tests then look at chosen indexes: the swing points, where the offset should peak, and
 * the last frame, where it must be exactly zero. Directions come from the shared Random state,
 * which matters where two recordings are compared.
 */
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class Shake : public TweenFixture {
 protected:
  // The offsets from the start position, one per frame, over the whole shake and a little after it.
  std::vector<glm::vec3> Record(const ShakeSettings& settings) {
    Transform& target = MakeTransform();
    target.SetPosition(START);
    engine.Shake(target, settings);
    std::vector<glm::vec3> offsets;
    // Rounding keeps a product just under a whole number from losing a frame. A duration of 0.2
    // gives 12 frames, plus 5 to show that the target stays at rest.
    const int frames = static_cast<int>(std::lround(settings.duration * 60)) + 5;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      offsets.push_back(target.Position() - START);
    }
    return offsets;
  }
  static constexpr glm::vec3 START{1.5f, -2.0f, -0.5f};
};

TEST_F(Shake, TheCardShakeSwingsWithinItsStrengthAndEndsExactlyWhereItBegan) {
  const std::vector<glm::vec3> offsets = Record({0.2f, 0.4f, 20, 90, false, true});
  float widest = 0;
  for (const glm::vec3& offset : offsets) {
    widest = std::max(widest, glm::length(offset));
    EXPECT_EQ(offset.z, 0.0f);
  }
  EXPECT_LE(widest, 0.4f + 1e-5f);
  // Without a lower bound a shake that hardly moves would pass.
  EXPECT_GT(widest, 0.1f);
  // Index 11 is frame 12, the last of 0.2 s.
  EXPECT_EQ(offsets[11], glm::vec3(0));
  EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(Shake, OneSeedGivesOneShake) {
  Random::InitState(42);
  const std::vector<glm::vec3> first = Record({0.5f, 1.0f, 10, 90, false, true});
  // Seeding again restarts the sequence that the first recording consumed; without it the second
  // would draw later numbers.
  Random::InitState(42);
  const std::vector<glm::vec3> again = Record({0.5f, 1.0f, 10, 90, false, true});
  Random::InitState(43);
  const std::vector<glm::vec3> other = Record({0.5f, 1.0f, 10, 90, false, true});
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

struct SwingCase {
  bool fadeOut;
  // With strength 2 and four swings, fading takes a quarter of the strength off per swing: 2, 1.5,
  // 1, 0.5.
  std::vector<float> swingLengths;
};

class ShakeSwings : public Shake, public ::testing::WithParamInterface<SwingCase> {};

// Four swings in one second, linear: the swing points fall on frames 12, 24, 36 and 48.
TEST_P(ShakeSwings, ReachTheirPointsAndShrinkWhenFadingOut) {
  const std::vector<glm::vec3> offsets = Record({1.0f, 2.0f, 4, 90, false, GetParam().fadeOut});
  for (int swing = 0; swing < 4; ++swing) {
    EXPECT_NEAR(glm::length(offsets[12 * (swing + 1) - 1]), GetParam().swingLengths[swing], 1e-4f) << swing;
  }
  // Five stretches of 12 frames fill the second: four out to the swing points and one back to the
  // start, which ends on frame 60.
  EXPECT_EQ(offsets[59], glm::vec3(0));
}

INSTANTIATE_TEST_SUITE_P(Fades, ShakeSwings,
                         ::testing::Values(SwingCase{true, {2.0f, 1.5f, 1.0f, 0.5f}},
                                           SwingCase{false, {2.0f, 2.0f, 2.0f, 2.0f}}));

TEST_F(Shake, WithoutRandomnessEverySwingHeadsStraightBack) {
  const std::vector<glm::vec3> offsets = Record({1.0f, 2.0f, 4, 0, false, false});
  const glm::vec3 first = glm::normalize(offsets[11]);
  for (int swing = 1; swing < 4; ++swing) {
    const glm::vec3 heading = glm::normalize(offsets[12 * (swing + 1) - 1]);
    // The dot product of unit vectors is 1 for the same heading and -1 for the opposite one, so
    // odd swings must oppose the first.
    EXPECT_NEAR(glm::dot(first, heading), swing % 2 == 0 ? 1.0f : -1.0f, 1e-4f) << swing;
  }
}

// The offsets are whole, not the positions: START has x = 1.5, so an offset of 2 puts the target
// at 3.5.
TEST_F(Shake, SnappingKeepsEverySwingOnWholeUnits) {
  const std::vector<glm::vec3> offsets = Record({1.0f, 3.0f, 4, 90, true, false});
  for (int swing = 0; swing < 4; ++swing) {
    const glm::vec3 point = offsets[12 * (swing + 1) - 1];
    EXPECT_NEAR(point.x, std::round(point.x), 1e-5f) << swing;
    EXPECT_NEAR(point.y, std::round(point.y), 1e-5f) << swing;
  }
}

TEST_F(Shake, KilledWithCompletionItReturnsToItsStart) {
  Transform& target = MakeTransform();
  target.SetPosition(START);
  engine.Shake(target, {1.0f, 2.0f, 10, 90, false, true});
  Frames(7);
  EXPECT_NE(target.Position(), START);
  EXPECT_TRUE(engine.IsTweening(&target));
  engine.Kill(&target, true);
  EXPECT_EQ(target.Position(), START);
}

}  // namespace
}  // namespace engine
