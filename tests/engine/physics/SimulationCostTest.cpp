/*
 * Drops unit boxes into a physics world, runs it for a set number of frames and compares where
 * they end up with worked-out positions. The floor's top lies at y = 0, so a unit box at rest on
 * it has its centre at 0.5, the height the resting checks use. A frame is a sixtieth of a second,
 * so a speed of 6 covers 0.1 per frame. Layer rules and bounds are set on the world, while the
 * bodies come from two small helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine {
namespace {

constexpr int FLOOR_LAYER = 3;
constexpr int CARD_LAYER = 8;

// What bodies may pass through and what stops being simulated: layers that ignore each other, bodies that
// flew out of the world's bounds, bodies that fell asleep, and the bounce of a surface material.
class SimulationCostTest : public PhysicsFixture {
 protected:
  // The slab is 1 thick and centred at -0.5, which puts its top at y = 0 and its underside at -1.
  // Moving or resizing it would shift the resting heights the tests expect.
  SceneObject& Floor(float bounciness = 0.0f) {
    SceneObject& floor = Box("floor", {0, -0.5f, 0}, {20, 1, 20}, FLOOR_LAYER);
    floor.Get<BoxCollider>()->SetMaterial({bounciness, 0.0f});
    return floor;
  }
  Rigidbody& Falling(glm::vec3 from, int layer = CARD_LAYER) {
    return Box("card", from, {1, 1, 1}, layer).AddComponent<Rigidbody>();
  }
};

// The two cards fall 5 apart so that they cannot touch each other. A height below -2 puts the
// whole ghost under the slab, whose underside is at -1.
TEST_F(SimulationCostTest, IgnoredLayersPassThroughEachOtherWhileOthersStillMeet) {
  Floor();
  world.IgnoreLayerCollision(CARD_LAYER, FLOOR_LAYER);
  Rigidbody& ghost = Falling({0, 2, 0});
  Rigidbody& solid = Falling({5, 2, 0}, 4);
  Frames(90);
  EXPECT_LT(ghost.GetTransform().Position().y, -2.0f) << "the ignored layer fell through the floor";
  EXPECT_NEAR(solid.GetTransform().Position().y, 0.5f, 0.05f) << "another layer still rests on it";
  // The layers are asked for in the opposite order to the call that set the rule.
  EXPECT_TRUE(world.IsLayerCollisionIgnored(FLOOR_LAYER, CARD_LAYER)) << "the rule holds both ways";
  // Ray casts are not collisions: they still find the floor.
  ASSERT_TRUE(world.Raycast(Ray{{0, 5, 0}, {0, -1, 0}}, 1u << FLOOR_LAYER).has_value());
}

TEST_F(SimulationCostTest, ChangingTheRuleReachesPairsThatAlreadyTouch) {
  Floor();
  Rigidbody& card = Falling({0, 2, 0});
  Frames(90);
  ASSERT_NEAR(card.GetTransform().Position().y, 0.5f, 0.05f);
  world.IgnoreLayerCollision(CARD_LAYER, FLOOR_LAYER);
  // At 0.1 per second the push alone would carry the card 0.1 in these 60 frames. Getting from 0.5
  // to below -1 therefore takes gravity as well, which shows that the floor's support is really
  // gone.
  card.SetVelocity({0, -0.1f, 0});
  Frames(60);
  EXPECT_LT(card.GetTransform().Position().y, -1.0f) << "the resting card was let go";

  world.IgnoreLayerCollision(CARD_LAYER, FLOOR_LAYER, false);
  // The card is far below the floor by now, so it is lifted above it and has to land anew.
  card.GetTransform().SetPosition({0, 3, 0});
  Frames(120);
  EXPECT_NEAR(card.GetTransform().Position().y, 0.5f, 0.05f) << "and caught again once the rule is lifted";
}

TEST_F(SimulationCostTest, CardsOfOneLayerCanIgnoreEachOther) {
  world.IgnoreLayerCollision(CARD_LAYER, CARD_LAYER);
  Floor();
  Rigidbody& lower = Falling({0, 0.5f, 0});
  Rigidbody& upper = Falling({0, 0.5f, 0});
  Frames(60);
  // Overlapping at the start, they would be thrown apart if they met.
  EXPECT_NEAR(lower.GetTransform().Position().x, 0.0f, 1e-3f);
  // The upper card still rests at 0.5: the rule covers pairs within the card layer, not cards
  // against the floor.
  EXPECT_NEAR(upper.GetTransform().Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(glm::length(upper.Velocity()), 0.0f, 0.05f);
}

TEST_F(SimulationCostTest, AnUnknownLayerIsRefusedWithAWarning) {
  // Messages captured earlier would otherwise be counted among the two expected below.
  Log::ClearCaptured();
  // Layers count from 0, so LAYER_COUNT is the first number past the end and -1 the last before
  // the start. Each call must warn once.
  world.IgnoreLayerCollision(CARD_LAYER, PhysicsWorld::LAYER_COUNT);
  world.IgnoreLayerCollision(-1, CARD_LAYER);
  EXPECT_EQ(Log::Captured().size(), 2u);
  EXPECT_FALSE(world.IsLayerCollisionIgnored(CARD_LAYER, PhysicsWorld::LAYER_COUNT));
}

TEST_F(SimulationCostTest, ABodyThatLeavesTheBoundsStopsWhereItIsKeepingItsVelocity) {
  world.SetSimulationBounds({-10, -10, -10}, {10, 10, 10});
  Rigidbody& card = Falling({8, 0, 0});
  // Without gravity the card moves along x alone, so its position follows from its speed.
  card.SetUseGravity(false);
  card.SetVelocity({6, 0, 0});
  Frames(30);
  // Unhindered, the card would reach 8 + 6 * 0.5 = 11 in half a second; it has to be stopped just
  // past 10.
  ASSERT_GT(card.GetTransform().Position().x, 10.0f);
  EXPECT_FALSE(card.IsSimulated());
  const glm::vec3 parkedAt = card.GetTransform().Position();
  Frames(60);
  EXPECT_EQ(card.GetTransform().Position(), parkedAt) << "a parked body no longer moves";
  EXPECT_NEAR(card.Velocity().x, 6.0f, 1e-4f);
  // One step covers 6 / 60 = 0.1, so a card parked on its first step outside lies at 10.1 at most,
  // plus a small tolerance.
  EXPECT_LT(parkedAt.x, 10.0f + 6.0f / 60.0f + 1e-3f) << "parked on the first step out";

  // Brought back by hand, it flies on from there.
  card.GetTransform().SetPosition({0, 0, 0});
  Frames(10);
  EXPECT_TRUE(card.IsSimulated());
  // Ten frames at the kept speed of 6 make 10 * 0.1 = 1.
  EXPECT_NEAR(card.GetTransform().Position().x, 1.0f, 0.02f);
}

TEST_F(SimulationCostTest, ABodyMovedByHandOutsideTheBoundsStaysParked) {
  world.SetSimulationBounds({-10, -10, -10}, {10, 10, 10});
  Rigidbody& card = Falling({0, 0, 0});
  // No floor is made here, so the card falls through the lower bound and is parked.
  Frames(200);
  ASSERT_FALSE(card.IsSimulated());
  // Still outside, as 50 is above the upper bound of 10. The exact comparison below would catch
  // even one step of falling.
  card.GetTransform().SetPosition({0, 50, 0});
  Frames(30);
  EXPECT_FALSE(card.IsSimulated());
  EXPECT_EQ(card.GetTransform().Position(), glm::vec3(0, 50, 0));
}

TEST_F(SimulationCostTest, ABodyAtRestFallsAsleepAndAPushWakesIt) {
  Floor();
  // Starts 0.1 above its resting height, so it lands almost at once and has most of the four
  // seconds to come to rest.
  Rigidbody& card = Falling({0, 0.6f, 0});
  Frames(240);
  EXPECT_FALSE(card.IsSimulated()) << "still for long enough, the body sleeps";
  card.AddForce({0, 0, 300});
  Frames(2);
  EXPECT_TRUE(card.IsSimulated());
  EXPECT_GT(card.GetTransform().Position().z, 0.0f);
}

// One row of the bounce table: the two materials and the range in which the rebound must lie.
struct Bounce {
  const char* name;
  float floorBounciness;
  float cardBounciness;
  float least;  // of the height from which it fell, reached again after the first bounce
  float most;
};

class BounceTest : public SimulationCostTest, public ::testing::WithParamInterface<Bounce> {};

// The height is sampled after every frame. While the card falls, lowest follows it down; once it
// has risen more than 0.05 above that, lowest is frozen and the highest point is kept instead. A
// card that never rebounds leaves highestAfterBounce at 0.
TEST_P(BounceTest, TheTwoSurfacesTogetherDecideHowHighABodyBouncesBack) {
  Floor(GetParam().floorBounciness);
  Rigidbody& card = Falling({0, 5.5f, 0});
  card.Get<BoxCollider>()->SetMaterial({GetParam().cardBounciness, 0.0f});
  // Above the starting height of 5.5, so the first sample replaces it.
  float lowest = 10.0f;
  float highestAfterBounce = 0.0f;
  for (int frame = 0; frame < 150; ++frame) {
    Frames();
    const float y = card.GetTransform().Position().y;
    if (y < lowest && highestAfterBounce == 0.0f) lowest = y;
    if (y > lowest + 0.05f || highestAfterBounce > 0.0f) highestAfterBounce = std::max(highestAfterBounce, y);
  }
  const float dropped = 5.0f;
  // Heights are measured from the resting centre at 0.5. A peak of 3.7 gives (3.7 - 0.5) / 5 =
  // 0.64; no bounce gives -0.5, which is raised to 0.
  const float regained = std::max(0.0f, highestAfterBounce - 0.5f) / dropped;
  EXPECT_GE(regained, GetParam().least);
  EXPECT_LE(regained, GetParam().most);
}

// Either dead surface must kill the bounce, so taking the larger or the average of the two values
// would fail the first two rows. The third expects about 0.64, inside 0.5 to 0.75. The names
// become part of the test names, where GoogleTest accepts no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Surfaces, BounceTest,
                         ::testing::Values(Bounce{"DeadFloor", 0.0f, 0.9f, 0.0f, 0.02f},
                                           Bounce{"DeadCard", 1.0f, 0.0f, 0.0f, 0.02f},
                                           // Height goes with the square of the kept speed: 0.8^2.
                                           Bounce{"Bouncy", 1.0f, 0.8f, 0.5f, 0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
