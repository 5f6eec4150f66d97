/*
 * Drops, pushes, spins and destroys bodies in a PhysicsWorld and compares the results with values
 * worked out by hand. Each Frames() call runs components, physics and deferred destruction at 60
 * frames a second, so the expected numbers count steps of 1/60 second. Some tests call
 * world.Step() directly to control how much time passes. Position goes both ways: physics writes
 * the transforms of falling bodies, and a transform moved by hand takes its body along.
 */
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "PhysicsFixture.h"

namespace engine {
namespace {

// Compares each component separately, so a failure shows which axis is off.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using RigidbodyTest = PhysicsFixture;

TEST_F(RigidbodyTest, ABodyFallsUnderGravityAndItsObjectFollows) {
  SceneObject& card = Box("card", {0, 10, 0});
  Rigidbody& body = card.AddComponent<Rigidbody>();
  Frames(60);
  // One second of fixed steps: v = g t, and the semi-implicit steps fall a little farther than g t^2 / 2.
  EXPECT_NEAR(body.Velocity().y, -9.81f, 1e-3f);
  // Velocity is updated before position in each step, so the fall is 9.81 / 3600 * (1 + 2 + ... +
  // 60) = 9.81 * 61 / 120, about 4.99 units.
  EXPECT_NEAR(card.GetTransform().Position().y, 10.0f - 9.81f * 61.0f / 120.0f, 1e-3f);
  EXPECT_NEAR(card.GetTransform().Position().x, 0.0f, 1e-6f);
}

TEST_F(RigidbodyTest, ABodyAddedToABoxRestsOnTheFloorAtItsOwnSize) {
  // A box without a Rigidbody doesn't fall, so it can serve as the floor. Its top is at y 0.
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  SceneObject& crate = Box("crate", {0, 3, 0}, {2, 2, 2});
  crate.AddComponent<Rigidbody>();
  Frames(180);
  // The crate is 2 high, so its centre rests at 1. A body that ignored the size of the collider
  // added before it would settle at another height.
  EXPECT_NEAR(crate.GetTransform().Position().y, 1.0f, 0.05f);
}

TEST_F(RigidbodyTest, WithoutGravityOrWhenKinematicABodyStaysPut) {
  SceneObject& floating = Box("floating", {0, 5, 0});
  floating.AddComponent<Rigidbody>().SetUseGravity(false);
  SceneObject& carried = Box("carried", {3, 5, 0});
  carried.AddComponent<Rigidbody>().SetKinematic(true);
  Frames(30);
  ExpectNear(floating.GetTransform().Position(), {0, 5, 0}, 1e-6f);
  ExpectNear(carried.GetTransform().Position(), {3, 5, 0}, 1e-6f);
  // A kinematic body goes where its object goes, and ray casts find it there.
  carried.GetTransform().SetPosition({3, 8, 0});
  Frames();
  ExpectNear(carried.GetTransform().Position(), {3, 8, 0}, 1e-6f);
  // The box is 1 high, so a collider left behind at y 5 would not reach this ray at 8.
  ASSERT_TRUE(world.Raycast(Towards({3, 8})).has_value());
  EXPECT_EQ(world.Raycast(Towards({3, 8}))->object, &carried);
}

TEST_F(RigidbodyTest, RemovedTheBodyLeavesItsObjectWhereItIsAndTheColliderStaysThere) {
  SceneObject& card = Box("card", {0, 10, 0});
  Rigidbody& body = card.AddComponent<Rigidbody>();
  Frames(30);
  const glm::vec3 whereItFell = card.GetTransform().Position();
  // Disabling takes the body out of the simulation but leaves the collider in the world, now
  // standing still. The position is compared exactly because nothing may write to it any more.
  body.SetEnabled(false);
  Frames(30);
  EXPECT_EQ(card.GetTransform().Position(), whereItFell);
  const auto hit = world.Raycast(Towards({0, whereItFell.y}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object, &card);
}

TEST_F(RigidbodyTest, DragSlowsABodyByItsRatePerSecond) {
  SceneObject& puck = Box("puck", {0, 0, 0});
  Rigidbody& body = puck.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetDrag(1.0f);
  body.SetVelocity({10, 0, 0});
  Frames(60);
  // One second at rate 1 leaves 10 / e, about 3.679. The tolerance is tight enough to tell this
  // from cutting 1/60 off in each step, which would leave about 3.648.
  EXPECT_NEAR(body.Velocity().x, 10.0f * std::exp(-1.0f), 0.01f);
}

TEST_F(RigidbodyTest, MovingTheObjectByHandCarriesTheBodyAlong) {
  SceneObject& card = Box("card", {0, 10, 0});
  Rigidbody& body = card.AddComponent<Rigidbody>();
  Frames(10);
  card.GetTransform().SetPosition({4, 20, 0});
  Frames();
  EXPECT_NEAR(card.GetTransform().Position().x, 4.0f, 1e-5f);
  // One more step falls 9.81 * 11 / 60 / 60, about 0.03 units, so the card is just below 20.
  // Physics continues from the new position instead of restoring the old one.
  EXPECT_LT(card.GetTransform().Position().y, 20.0f);
  EXPECT_GT(card.GetTransform().Position().y, 19.0f);
  // Still falling as fast as before the move.
  EXPECT_NEAR(body.Velocity().y, -9.81f * 11.0f / 60.0f, 1e-3f);
}

TEST_F(RigidbodyTest, RayCastsNameTheColliderOfABodyThatWasHit) {
  SceneObject& pair = Box("pair", {0, 0, 0}, {1, 1, 1});
  // The second box is centred 3 units to the right on the same object. With both under one body,
  // the hit has to name the collider as well as the object.
  BoxCollider& right = pair.AddComponent<BoxCollider>(glm::vec3(1.0f), glm::vec3(3, 0, 0));
  pair.AddComponent<Rigidbody>().SetUseGravity(false);
  const auto hitRight = world.Raycast(Towards({3, 0}));
  ASSERT_TRUE(hitRight.has_value());
  EXPECT_EQ(hitRight->collider, &right);
  const auto hitLeft = world.Raycast(Towards({0, 0}));
  ASSERT_TRUE(hitLeft.has_value());
  EXPECT_EQ(hitLeft->collider, pair.Get<BoxCollider>());
  // Taking one box away has to reach the body's combined shape at once, because no step runs
  // before the cast.
  right.SetEnabled(false);
  EXPECT_FALSE(world.Raycast(Towards({3, 0})).has_value());
}

// The two speeds tell immediate modes from those that wait for a step.
struct ForceCase {
  const char* name;
  ForceMode mode;
  float atOnce;        // x velocity right after the call
  float afterOneStep;  // and after the next physics step
};

void PrintTo(const ForceCase& c, std::ostream* out) { *out << c.name; }

class ForceModeTest : public PhysicsFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityByMassAndStep) {
  SceneObject& puck = Box("puck", {0, 0, 0});
  Rigidbody& body = puck.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  // A mass other than 1 separates the modes that divide by mass from those that don't.
  body.SetMass(2.0f);
  body.AddForce({12, 0, 0}, GetParam().mode);
  EXPECT_NEAR(body.Velocity().x, GetParam().atOnce, 1e-5f);
  Frames();
  EXPECT_NEAR(body.Velocity().x, GetParam().afterOneStep, 1e-5f);
  // Nothing is added again: a force acts for one step only.
  Frames();
  EXPECT_NEAR(body.Velocity().x, GetParam().afterOneStep, 1e-5f);
}

// With 12 applied to a mass of 2, the force gives 12 / 2 / 60 = 0.1 and the acceleration 12 / 60 =
// 0.2 after one step. The impulse gives 12 / 2 = 6 and the velocity change the full 12, both
// before any step.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceCase{"force: newtons over one step", ForceMode::FORCE, 0.0f, 12.0f / 2.0f / 60.0f},
                      ForceCase{"acceleration: over one step", ForceMode::ACCELERATION, 0.0f, 12.0f / 60.0f},
                      ForceCase{"impulse: at once, by mass", ForceMode::IMPULSE, 6.0f, 6.0f},
                      ForceCase{"velocity change: at once", ForceMode::VELOCITY_CHANGE, 12.0f, 12.0f}));

TEST_F(RigidbodyTest, AForceWaitsForTheNextStepWhenAFrameRunsNone) {
  SceneObject& puck = Box("puck", {0, 0, 0});
  Rigidbody& body = puck.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.AddForce({60, 0, 0});
  // Half a step only adds to the time held back, so no simulation step runs and the force must
  // stay pending. The second half completes the step: 60 / 60 = 1 on the default mass of 1.
  world.Step(PhysicsWorld::FIXED_STEP / 2);
  EXPECT_EQ(body.Velocity().x, 0.0f);
  world.Step(PhysicsWorld::FIXED_STEP / 2);
  EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ALongStallRunsOnlyALimitedNumberOfSteps) {
  SceneObject& card = Box("card", {0, 0, 0});
  Rigidbody& body = card.AddComponent<Rigidbody>();
  // Thirty seconds would be 1800 steps. The cap keeps one long stall from causing an even longer
  // one while physics catches up.
  world.Step(30.0f);
  EXPECT_NEAR(body.Velocity().y, -9.81f * PhysicsWorld::MAX_STEPS_PER_CALL / 60.0f, 1e-4f);
  // The dropped backlog is not made up later either.
  world.Step(PhysicsWorld::FIXED_STEP);
  EXPECT_NEAR(body.Velocity().y, -9.81f * (PhysicsWorld::MAX_STEPS_PER_CALL + 1) / 60.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ZeroTimeScaleHoldsEveryBody) {
  SceneObject& card = Box("card", {0, 0, 0});
  card.AddComponent<Rigidbody>();
  // Frames() passes Time::DeltaTime() to the world, so a zero scale gives steps of zero length.
  // The scale is static state, and the fixture calls Time::Reset() before every test.
  Time::SetTimeScale(0.0f);
  Frames(10);
  EXPECT_EQ(card.GetTransform().Position(), glm::vec3(0, 0, 0));
}

TEST_F(RigidbodyTest, ChangedGravityReachesBodiesThatFellAsleep) {
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  SceneObject& crate = Box("crate", {0, 0.5f, 0});
  crate.AddComponent<Rigidbody>();
  Frames(240);  // long enough to come to rest and sleep
  // A sleeping body is skipped by the simulation, so changing gravity has to wake it.
  world.SetGravity({0, 9.81f, 0});
  Frames(30);
  // Half a second of upward pull lifts the crate about 1.27 units, from 0.5 to roughly 1.77.
  EXPECT_GT(crate.GetTransform().Position().y, 1.5f);
}

struct ExplosionCase {
  const char* name;
  float distance;  // of the body from the centre, along x
  float speed;     // it leaves with, for an impulse of 10 on a mass of 1 with radius 4
};

void PrintTo(const ExplosionCase& c, std::ostream* out) { *out << c.name; }

class ExplosionTest : public PhysicsFixture, public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(ExplosionTest, FallsOffLinearlyToNothingAtTheRadius) {
  SceneObject& card = Box("card", {GetParam().distance, 0, 0});
  Rigidbody& body = card.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  // An impulse acts at once, so the velocity can be read without a frame. The body also hasn't
  // moved yet, which keeps the distance exact.
  body.AddExplosionForce(10.0f, {0, 0, 0}, 4.0f, 0.0f, ForceMode::IMPULSE);
  ExpectNear(body.Velocity(), {GetParam().speed, 0, 0}, 1e-5f);
}

// The speed is 10 * (1 - distance / 4), so 3.96 gives 0.1. The distance runs to the body's centre:
// measured to the near face of the box, the first case would give 8.75 instead of 7.5.
INSTANTIATE_TEST_SUITE_P(Distances, ExplosionTest,
                         ::testing::Values(ExplosionCase{"a quarter out", 1.0f, 7.5f},
                                           ExplosionCase{"half way", 2.0f, 5.0f},
                                           ExplosionCase{"almost at the edge", 3.96f, 0.1f},
                                           ExplosionCase{"at the radius", 4.0f, 0.0f},
                                           ExplosionCase{"beyond the radius", 6.0f, 0.0f}));

TEST_F(RigidbodyTest, AnExplosionLiftsByItsUpwardsModifierAndNeverPushesNowhere) {
  SceneObject& side = Box("side", {2, 0, 0});
  Rigidbody& thrown = side.AddComponent<Rigidbody>();
  thrown.SetUseGravity(false);
  // The modifier lowers the centre to (0, -2, 0) for the direction only. From there to (2, 0, 0)
  // is 45 degrees upwards, so the strength of 5 splits into about 3.54 on each axis.
  thrown.AddExplosionForce(10.0f, {0, 0, 0}, 4.0f, 2.0f, ForceMode::IMPULSE);
  // Strength from the distance to the true centre (half way: 5), direction from the lowered one.
  ExpectNear(thrown.Velocity(), glm::vec3(5, 5, 0) / std::sqrt(2.0f), 1e-5f);

  SceneObject& atCentre = Box("at the centre", {0, 0, 5});
  Rigidbody& under = atCentre.AddComponent<Rigidbody>();
  under.SetUseGravity(false);
  // The body sits exactly on the centre, where the direction has no length and can't be
  // normalised. It is sent straight up with the full strength instead.
  under.AddExplosionForce(10.0f, {0, 0, 5}, 4.0f, 0.0f, ForceMode::IMPULSE);
  ExpectNear(under.Velocity(), {0, 10, 0}, 1e-5f);
}

struct FreezeCase {
  const char* name;
  glm::bvec3 frozen;
  glm::vec3 spin;
  bool turns;
};

void PrintTo(const FreezeCase& c, std::ostream* out) { *out << c.name; }

class FrozenRotationTest : public PhysicsFixture, public ::testing::WithParamInterface<FreezeCase> {};

// Ten frames at 3 radians a second turn a free body by about 0.5 radians, far over the 0.1 limit.
// A frozen axis must hold even against a spin that was set directly.
TEST_P(FrozenRotationTest, StopsTurningAboutFrozenAxes) {
  SceneObject& card = Box("card", {0, 0, 0});
  Rigidbody& body = card.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetFrozenRotation(GetParam().frozen);
  body.SetAngularVelocity(GetParam().spin);
  Frames(10);
  const float turned = glm::angle(card.GetTransform().Rotation());
  if (GetParam().turns) {
    EXPECT_GT(turned, 0.1f);
  } else {
    EXPECT_LT(turned, 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Axes, FrozenRotationTest,
    ::testing::Values(FreezeCase{"nothing frozen", {false, false, false}, {0, 0, 3}, true},
                      FreezeCase{"all frozen", {true, true, true}, {1, 2, 3}, false},
                      FreezeCase{"the spun axis frozen", {false, false, true}, {0, 0, 3}, false},
                      FreezeCase{"another axis frozen", {true, false, false}, {0, 0, 3}, true}));

// The parameter says whether rotation is frozen.
class FrozenOnASlopeTest : public PhysicsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(FrozenOnASlopeTest, TipsOnlyWhenFree) {
  const bool frozen = GetParam();
  // The tilted floor pushes the falling crate off centre, so here the turning comes from contact.
  // Freezing has to stop that as well as a spin given by SetAngularVelocity().
  Box("slope", {0, -1, 0}, {10, 1, 10}).GetTransform().SetEulerAngles({0, 0, 20});
  SceneObject& crate = Box("crate", {2, 2, 0});
  crate.AddComponent<Rigidbody>().SetFrozenRotation(glm::bvec3(frozen));
  Frames(60);
  const float turned = glm::angle(crate.GetTransform().Rotation());
  if (frozen) {
    EXPECT_LT(turned, 1e-5f);
  } else {
    EXPECT_GT(turned, 0.1f) << "the slope must tip a free crate, or the frozen case shows nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(FreeAndFrozen, FrozenOnASlopeTest, ::testing::Bool());

class CollisionDetectionTest : public PhysicsFixture,
                               public ::testing::WithParamInterface<CollisionDetection> {};

// At 600 units a second the shot moves 10 units per step. It goes from x 0 to 10 without ever
// overlapping the wall at 4.95 to 5.05, so only a check along the path can catch it.
TEST_P(CollisionDetectionTest, OnlyContinuousStopsAFastBodyAtAThinWall) {
  Box("wall", {5, 0, 0}, {0.1f, 4, 4});
  SceneObject& shot = Box("shot", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
  Rigidbody& body = shot.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetDetection(GetParam());
  body.SetVelocity({600, 0, 0});
  Frames(3);
  if (GetParam() == CollisionDetection::CONTINUOUS) {
    EXPECT_LT(shot.GetTransform().Position().x, 5.0f);
  } else {
    EXPECT_GT(shot.GetTransform().Position().x, 5.0f)
        << "the discrete body must tunnel, or the continuous case shows nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(BothModes, CollisionDetectionTest,
                         ::testing::Values(CollisionDetection::DISCRETE, CollisionDetection::CONTINUOUS),
                         [](const auto& info) {
                           // Gives the two tests readable names in place of the default index.
                           return info.param == CollisionDetection::DISCRETE ? "Discrete" : "Continuous";
                         });

TEST_F(RigidbodyTest, DestroyingObjectsMidFlightLeavesNothingBehind) {
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  for (int i = 0; i < 5; ++i) {
    SceneObject& card = Box("card", {0.0f, 1.0f + i * 1.1f, 0.0f});
    card.AddComponent<Rigidbody>();
    // Each card also gets a trigger, so its removal has to take two colliders and a body out of
    // the world.
    card.AddComponent<BoxCollider>(glm::vec3(0.5f)).SetTrigger(true);
  }
  Frames(20);
  while (SceneObject* card = scene.Find("card")) {
    scene.Destroy(*card);
    // Destroy() is deferred, so the card is removed here, before Find() looks for the next one.
    // The frames after it step the remaining cards, which would expose anything the world still
    // held of the removed one.
    scene.EndOfFrame();
    Frames(2);
  }
  EXPECT_EQ(world.RaycastAll(Towards({0, 2})).size(), 0u);
}

TEST(PhysicsLifetimeTest, AWorldGoneBeforeItsSceneLeavesNoDanglingComponents) {
  // The scene is declared outside the inner block so that it outlives the world, the reverse of
  // the fixture's order of destruction.
  Scene scene;
  SceneObject& card = scene.CreateObject("card");
  {
    PhysicsWorld world;
    PhysicsWorld::SetCurrent(&world);
    card.AddComponent<BoxCollider>();
    card.AddComponent<Rigidbody>();
    // One step puts the components to use in the world before it goes away.
    world.Step(PhysicsWorld::FIXED_STEP);
  }
  // The world's end also clears the static current pointer, so later components find none instead
  // of a dead one.
  EXPECT_FALSE(PhysicsWorld::HasCurrent());
  // Switching off and on again finds no world to join and must not reach for the old one.
  card.SetActive(false);
  card.SetActive(true);
  // Destroying the components is the last point at which they could try to leave a world that is
  // gone.
  scene.Destroy(card);
  scene.EndOfFrame();
}

}  // namespace
}  // namespace engine
