/*
 * Checks EaseValue against known points of the easing curves. The table at the end holds one row
 * per curve, and the parameterised suite runs its tests on that row: exact ends, held values
 * outside 0 to 1, and two points in between. The tests share no state, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// Values of the standard curves, worked out from their usual closed forms.
struct EaseCase {
  Ease ease;
  // The samples fall on both sides of the middle, so an IN_OUT curve has each half checked:
  // IN_OUT_QUAD gives 2 * 0.3^2 = 0.18 and 1 - 2 * 0.2^2 = 0.92.
  float atThreeTenths;
  float atEightTenths;
};

class EveryEase : public ::testing::TestWithParam<EaseCase> {};

// Equality is exact on purpose. The bare formula 2^(10t - 10) for IN_EXPO gives about 0.001 at 0,
// which would fail here.
TEST_P(EveryEase, StartsAndEndsExactly) {
  EXPECT_EQ(EaseValue(GetParam().ease, 0.0f), 0.0f);
  EXPECT_EQ(EaseValue(GetParam().ease, 1.0f), 1.0f);
}

TEST_P(EveryEase, HoldsItsEndsOutsideTheRun) {
  EXPECT_EQ(EaseValue(GetParam().ease, -0.5f), 0.0f);
  EXPECT_EQ(EaseValue(GetParam().ease, 1.5f), 1.0f);
}

// The tolerance absorbs float error and the rounding of the table. Back and elastic rows may leave
// 0 to 1 inside the run, so a result must not be clamped.
TEST_P(EveryEase, FollowsItsStandardCurve) {
  EXPECT_NEAR(EaseValue(GetParam().ease, 0.3f), GetParam().atThreeTenths, 2e-5f);
  EXPECT_NEAR(EaseValue(GetParam().ease, 0.8f), GetParam().atEightTenths, 2e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EveryEase,
    ::testing::Values(
        EaseCase{Ease::LINEAR, 0.3000000f, 0.8000000f}, EaseCase{Ease::IN_SINE, 0.1089935f, 0.6909830f},
        EaseCase{Ease::OUT_SINE, 0.4539905f, 0.9510565f}, EaseCase{Ease::IN_OUT_SINE, 0.2061074f, 0.9045085f},
        EaseCase{Ease::IN_QUAD, 0.0900000f, 0.6400000f}, EaseCase{Ease::OUT_QUAD, 0.5100000f, 0.9600000f},
        EaseCase{Ease::IN_OUT_QUAD, 0.1800000f, 0.9200000f}, EaseCase{Ease::IN_CUBIC, 0.0270000f, 0.5120000f},
        EaseCase{Ease::OUT_CUBIC, 0.6570000f, 0.9920000f},
        EaseCase{Ease::IN_OUT_CUBIC, 0.1080000f, 0.9680000f},
        EaseCase{Ease::IN_QUART, 0.0081000f, 0.4096000f}, EaseCase{Ease::OUT_QUART, 0.7599000f, 0.9984000f},
        EaseCase{Ease::IN_OUT_QUART, 0.0648000f, 0.9872000f},
        EaseCase{Ease::IN_QUINT, 0.0024300f, 0.3276800f}, EaseCase{Ease::OUT_QUINT, 0.8319300f, 0.9996800f},
        EaseCase{Ease::IN_OUT_QUINT, 0.0388800f, 0.9948800f}, EaseCase{Ease::IN_EXPO, 0.0078125f, 0.2500000f},
        EaseCase{Ease::OUT_EXPO, 0.8750000f, 0.9960938f}, EaseCase{Ease::IN_OUT_EXPO, 0.0312500f, 0.9921875f},
        EaseCase{Ease::IN_CIRC, 0.0460608f, 0.4000000f}, EaseCase{Ease::OUT_CIRC, 0.7141428f, 0.9797959f},
        EaseCase{Ease::IN_OUT_CIRC, 0.1000000f, 0.9582576f}, EaseCase{Ease::IN_BACK, -0.0801995f, 0.2941978f},
        EaseCase{Ease::OUT_BACK, 0.9071323f, 1.0464506f},
        EaseCase{Ease::IN_OUT_BACK, -0.0788335f, 1.0925557f},
        EaseCase{Ease::IN_ELASTIC, -0.0039062f, -0.1250000f},
        EaseCase{Ease::OUT_ELASTIC, 0.8750000f, 1.0019531f},
        EaseCase{Ease::IN_OUT_ELASTIC, 0.0239389f, 1.0039062f},
        EaseCase{Ease::IN_BOUNCE, 0.0693750f, 0.6975000f}, EaseCase{Ease::OUT_BOUNCE, 0.6806250f, 0.9400000f},
        EaseCase{Ease::IN_OUT_BOUNCE, 0.0450000f, 0.8862500f}));

}  // namespace
}  // namespace engine
