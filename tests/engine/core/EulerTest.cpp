/*
 * Checks the conversion between Euler angles in degrees and quaternions, in both directions.
 * Angles are read back within one turn, from 0 up to but not including 360, and are compared with
 * AnglesEqual, which ignores whole turns and tiny rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/core/Euler.h"

namespace engine {
namespace {

// An angle triple and the equal triple expected after the round trip, such as -60 about x coming
// back as 300.
struct EulerCase {
  glm::vec3 set;
  glm::vec3 readBack;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackInTheFirstTurn) {
  const glm::vec3 read = EulerFromQuat(QuatFromEuler(GetParam().set));
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_TRUE(AnglesEqual(read[axis], GetParam().readBack[axis]))
        << "axis " << axis << " read " << read[axis];
    // AnglesEqual accepts -180 for 180, so it cannot tell whether a reading was brought into the
    // first turn; these bounds can.
    EXPECT_GE(read[axis], 0.0f);
    EXPECT_LT(read[axis], 360.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Angles, EulerRoundTrip,
    ::testing::Values(EulerCase{{0, 180, 0}, {0, 180, 0}}, EulerCase{{0, -180, 0}, {0, 180, 0}},
                      EulerCase{{0, 360, 0}, {0, 0, 0}}, EulerCase{{-60, 0, 0}, {300, 0, 0}},
                      EulerCase{{30, 45, 60}, {30, 45, 60}}, EulerCase{{0, 0, -90}, {0, 0, 270}},
                      EulerCase{{10, 200, 0}, {10, 200, 0}}));

TEST(Euler, AppliesZThenXThenY) {
  // Turning (1, 0, 0) by z 90 gives (0, 1, 0); x 90 then takes it to (0, 0, 1); y 90 to (1, 0, 0).
  const glm::vec3 turned = QuatFromEuler({90, 90, 90}) * glm::vec3(1, 0, 0);
  EXPECT_NEAR(turned.x, 1, 1e-5);
  EXPECT_NEAR(turned.y, 0, 1e-5);
  EXPECT_NEAR(turned.z, 0, 1e-5);
}

TEST(Euler, MidFlipIsNotFaceUp) {
  EXPECT_FALSE(AnglesEqual(EulerFromQuat(QuatFromEuler({0, 90, 0})).y, 180));
  // A tenth of a degree is already a difference, while the 0.0001 degrees below is not.
  EXPECT_FALSE(AnglesEqual(179.9f, 180));
  EXPECT_TRUE(AnglesEqual(-180.0f, 180));
  EXPECT_TRUE(AnglesEqual(359.9999f, 0));
}

}  // namespace
}  // namespace engine
