/*
 * Casts rays into a small scene of flat boxes and checks which collider is hit, in what order and
 * at what distance. The fixture builds a spot and two overlapping cards, and Towards() sends rays
 * from z -27 along +z, so a lower z is nearer. NearestName() reduces a cast to an object name,
 * which lets most tests move, mask or disable something and ask again. Casts between two steps
 * must already see such changes.
 */
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int CARD_LAYER = 8;
constexpr int SPOT_LAYER = 9;
// A mask has one bit per layer, so masks combine with |, while SetLayer() takes the plain number.
constexpr std::uint32_t CARDS = 1u << CARD_LAYER;
constexpr std::uint32_t SPOTS = 1u << SPOT_LAYER;

// A table spot (a trigger) with two cards on it, stacked towards the camera one depth step apart.
class RaycastTest : public PhysicsFixture {
 protected:
  RaycastTest() {
    Box("spot", {0, 0, 0}, {1.6f, 2.2f, 0.0f}, SPOT_LAYER).Get<BoxCollider>()->SetTrigger(true);
    Box("bottom card", {0, 0, -0.025f}, {1.5f, 2.1f, 0.0f}, CARD_LAYER);
    // Shifted by 0.1 in x, this card covers x from -0.65 to 0.85. The point (0.2, 0.3) used by
    // most tests lies inside all three boxes.
    Box("top card", {0.1f, 0, -0.05f}, {1.5f, 2.1f, 0.0f}, CARD_LAYER);
  }

  std::string NearestName(const Ray& ray, std::uint32_t mask = PhysicsWorld::ALL_LAYERS,
                          float maxDistance = PhysicsWorld::NO_LIMIT) {
    const std::optional<RaycastHit> hit = world.Raycast(ray, mask, maxDistance);
    // A miss becomes "nothing", so no object in these tests may have that name.
    return hit ? hit->object->Name() : "nothing";
  }
};

struct MaskCase {
  const char* name;
  std::uint32_t mask;
  const char* nearest;
};

void PrintTo(const MaskCase& c, std::ostream* out) { *out << c.name; }

// Inherits the table from RaycastTest, so every mask is tried against the same three boxes.
class RaycastMaskTest : public RaycastTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RaycastMaskTest, FindsTheNearestColliderOnTheMaskedLayers) {
  EXPECT_EQ(NearestName(Towards({0.2f, 0.3f}), GetParam().mask), GetParam().nearest);
}

INSTANTIATE_TEST_SUITE_P(Masks, RaycastMaskTest,
                         ::testing::Values(MaskCase{"every layer", PhysicsWorld::ALL_LAYERS, "top card"},
                                           MaskCase{"cards and spots", CARDS | SPOTS, "top card"},
                                           MaskCase{"spots only, which are triggers", SPOTS, "spot"},
                                           MaskCase{"another layer", 1u << 3, "nothing"},
                                           MaskCase{"no layer", 0u, "nothing"}));

TEST_F(RaycastTest, AllHitsComeNearestFirstAtTheirSurfaces) {
  const std::vector<RaycastHit> hits = world.RaycastAll(Towards({0.2f, 0.3f}));
  ASSERT_EQ(hits.size(), 3u);
  const char* names[] = {"top card", "bottom card", "spot"};
  // The stack from the camera's side. Added to the 27 units between the ray's origin and z 0,
  // these give distances of 26.95, 26.975 and 27.
  const float frontFaces[] = {-0.05f, -0.025f, 0.0f};
  for (std::size_t i = 0; i < hits.size(); ++i) {
    EXPECT_EQ(hits[i].object->Name(), names[i]);
    EXPECT_EQ(hits[i].collider, hits[i].object->Get<BoxCollider>());
    // A flat box keeps a sliver of depth, far thinner than a depth step.
    EXPECT_NEAR(hits[i].point.z, frontFaces[i], 0.001f);
    EXPECT_NEAR(hits[i].distance, 27.0f + frontFaces[i], 0.001f);
    EXPECT_NEAR(hits[i].point.x, 0.2f, 1e-4f);
  }
}

TEST_F(RaycastTest, AShortRayStopsAtItsLength) {
  // 26.9 ends just before the top card at 26.95. The 26.99 used next passes both cards but stops
  // short of the spot at 27.
  EXPECT_EQ(NearestName(Towards({0.2f, 0.3f}), PhysicsWorld::ALL_LAYERS, 26.9f), "nothing");
  const std::vector<RaycastHit> hits =
      world.RaycastAll(Towards({0.2f, 0.3f}), PhysicsWorld::ALL_LAYERS, 26.99f);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].object->Name(), "bottom card");
}

TEST_F(RaycastTest, AnUnlimitedRayReachesFarAwayColliders) {
  // The front face is at z 4999, which is 5026 units from the ray's origin.
  Box("far", {30, 0, 5000}, {2, 2, 2});
  EXPECT_EQ(NearestName(Towards({30, 0})), "far");
}

// A direction without length or with NaN, and a length of zero or NaN, count as a miss instead of
// reaching the collision code as a meaningless ray.
TEST_F(RaycastTest, UnusableRaysHitNothing) {
  EXPECT_EQ(NearestName(Ray{{0.2f, 0.3f, -27}, {0, 0, 0}}), "nothing");
  EXPECT_EQ(NearestName(Ray{{0.2f, 0.3f, -27}, {0, 0, NAN}}), "nothing");
  EXPECT_EQ(NearestName(Towards({0.2f, 0.3f}), PhysicsWorld::ALL_LAYERS, 0.0f), "nothing");
  EXPECT_EQ(NearestName(Towards({0.2f, 0.3f}), PhysicsWorld::ALL_LAYERS, NAN), "nothing");
}

TEST_F(RaycastTest, ColliderFollowsItsObjectWithoutWaitingForAStep) {
  SceneObject& top = *scene.Find("top card");
  top.GetTransform().SetPosition({5, 5, -0.05f});
  // No frame has run since the move, so the cast itself has to pick up the new position. The later
  // Frames() call shows that a step doesn't put the card back.
  EXPECT_EQ(NearestName(Towards({5.5f, 5.5f})), "top card");
  EXPECT_EQ(NearestName(Towards({0.2f, 0.3f})), "bottom card");
  Frames();
  EXPECT_EQ(NearestName(Towards({5.5f, 5.5f})), "top card");
}

TEST_F(RaycastTest, ColliderFollowsAMovedParent) {
  SceneObject& pile = scene.CreateObject("pile");
  scene.Find("top card")->GetTransform().SetParent(&pile.GetTransform());
  // Only the parent moves. The card's centre goes from x 0.1 to -3.9, and the ray at -3.8 passes
  // through it.
  pile.GetTransform().SetPosition({-4, 0, 0});
  EXPECT_EQ(NearestName(Towards({-3.8f, 0.3f})), "top card");
}

TEST_F(RaycastTest, ColliderTakesItsObjectsScaleRotationAndCentre) {
  SceneObject& marker = Box("marker", {-10, 0, 0}, {1, 1, 1});
  BoxCollider& box = *marker.Get<BoxCollider>();
  box.SetCenter({1, 0, 0});
  marker.GetTransform().SetLocalScale({2, 2, 2});
  // Turned a quarter about z, the centre's offset of 2 (after scale) points up instead of right.
  marker.GetTransform().SetEulerAngles({0, 0, 90});
  // Scaled to 2 units a side and centred on (-10, 2), the box covers x -11 to -9 and y 1 to 3. The
  // first two rays are just inside, the third is just above, and the last goes where the box would
  // be without the rotation.
  EXPECT_EQ(NearestName(Towards({-10, 2.9f})), "marker");
  EXPECT_EQ(NearestName(Towards({-10.9f, 2})), "marker");
  EXPECT_EQ(NearestName(Towards({-10, 3.1f})), "nothing");
  EXPECT_EQ(NearestName(Towards({-8, 0})), "nothing");
}

TEST_F(RaycastTest, ALayerChangedAtRunTimeIsTheOneMasked) {
  scene.Find("top card")->SetLayer(SPOT_LAYER);
  EXPECT_EQ(NearestName(Towards({0.2f, 0.3f}), CARDS), "bottom card");
  // The card has left its old layer and joined the new one, where it lies in front of the real
  // spot.
  EXPECT_EQ(NearestName(Towards({0.2f, 0.3f}), SPOTS), "top card");
}

// Each switch is undone before the next, so every miss has a single cause.
TEST_F(RaycastTest, InactiveDisabledAndDestroyedCollidersAreNotHit) {
  SceneObject& top = *scene.Find("top card");
  top.SetActive(false);
  EXPECT_EQ(NearestName(Towards({0.2f, 0.3f})), "bottom card");
  top.SetActive(true);
  EXPECT_EQ(NearestName(Towards({0.2f, 0.3f})), "top card");
  top.Get<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(NearestName(Towards({0.2f, 0.3f})), "bottom card");
  top.Get<BoxCollider>()->SetEnabled(true);
  scene.Destroy(top);
  // Destruction is deferred to the end of the frame, so one has to run before the cast.
  Frames();
  EXPECT_EQ(NearestName(Towards({0.2f, 0.3f})), "bottom card");
}

TEST(RaycastWithoutWorldTest, AColliderWithoutAWorldSaysWhyAndIsHarmless) {
  // The current world is static state shared between tests, so it is cleared explicitly. The
  // captured log is emptied too, so that the name found below comes from this collider.
  PhysicsWorld::SetCurrent(nullptr);
  Log::ClearCaptured();
  Scene scene;
  SceneObject& card = scene.CreateObject("lonely");
  card.AddComponent<BoxCollider>();
  EXPECT_TRUE(Log::Contains("lonely"));
  scene.Destroy(card);
  scene.EndOfFrame();
}

}  // namespace
}  // namespace engine
