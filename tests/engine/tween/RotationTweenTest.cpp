#include "engine/core/Euler.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

struct TurnCase {
  glm::vec3 start;
  glm::vec3 end;
  RotationMode mode;
  glm::vec3 quarterWay;  // as read back, each angle in [0, 360)
  glm::vec3 halfWay;
};

class RotationTween : public TweenFixture, public ::testing::WithParamInterface<TurnCase> {
 protected:
  static void ExpectAngles(const glm::vec3& read, const glm::vec3& expected, const char* when) {
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_TRUE(AnglesEqual(read[axis], expected[axis], 1e-2f))
          << when << ", axis " << axis << ": read " << read[axis] << ", expected " << expected[axis];
    }
  }
};

TEST_P(RotationTween, TurnsTheWayItsModeSays) {
  Transform& card = MakeTransform("card");
  card.SetEulerAngles(GetParam().start);
  engine.Rotate(card, GetParam().end, 0.2f, GetParam().mode).SetEasing(Ease::LINEAR);
  Frames(3);
  ExpectAngles(card.EulerAngles(), GetParam().quarterWay, "a quarter of the way");
  Frames(3);
  ExpectAngles(card.EulerAngles(), GetParam().halfWay, "half way");
  Frames(6);
  ExpectAngles(card.EulerAngles(), GetParam().end, "at the end");
}

// NUMERIC runs each angle from its read-back value to the end as a plain number, so ends that name the same
// orientation (-180 and 180, 0 and 360) turn opposite ways; SHORTEST takes the least turn whatever the
// angles.
INSTANTIATE_TEST_SUITE_P(
    Turns, RotationTween,
    ::testing::Values(TurnCase{{0, 0, 0}, {0, -180, 0}, RotationMode::NUMERIC, {0, 315, 0}, {0, 270, 0}},
                      TurnCase{{0, 0, 0}, {0, 180, 0}, RotationMode::NUMERIC, {0, 45, 0}, {0, 90, 0}},
                      TurnCase{{0, 180, 0}, {0, 360, 0}, RotationMode::NUMERIC, {0, 225, 0}, {0, 270, 0}},
                      TurnCase{{0, 180, 0}, {0, 0, 0}, RotationMode::NUMERIC, {0, 135, 0}, {0, 90, 0}},
                      TurnCase{{0, 0, 0}, {0, 270, 0}, RotationMode::NUMERIC, {0, 67.5f, 0}, {0, 135, 0}},
                      TurnCase{{0, 0, 0}, {0, 540, 0}, RotationMode::NUMERIC, {0, 135, 0}, {0, 270, 0}},
                      // -10 reads back as 350: a numeric turn to 10 goes the long way round.
                      TurnCase{{0, -10, 0}, {0, 10, 0}, RotationMode::NUMERIC, {0, 265, 0}, {0, 180, 0}},
                      TurnCase{{0, 0, 0}, {40, 0, 80}, RotationMode::NUMERIC, {10, 0, 20}, {20, 0, 40}},
                      TurnCase{{0, 0, 0}, {0, 270, 0}, RotationMode::SHORTEST, {0, 337.5f, 0}, {0, 315, 0}},
                      TurnCase{{0, -10, 0}, {0, 10, 0}, RotationMode::SHORTEST, {0, 355, 0}, {0, 0, 0}},
                      TurnCase{{0, 0, 0}, {0, 90, 0}, RotationMode::SHORTEST, {0, 22.5f, 0}, {0, 45, 0}}));

class RotationStart : public TweenFixture {};

TEST_F(RotationStart, NumericTurnStartsFromGivenAnglesWhenTold) {
  Transform& card = MakeTransform("card");
  engine.Rotate(card, {0, 360, 0}, 0.2f, RotationMode::NUMERIC)
      .SetEasing(Ease::LINEAR)
      .StartFrom(glm::vec3(0, 180, 0));
  Frames(6);
  EXPECT_TRUE(AnglesEqual(card.EulerAngles().y, 270, 1e-2f)) << card.EulerAngles().y;
}

}  // namespace
}  // namespace engine
