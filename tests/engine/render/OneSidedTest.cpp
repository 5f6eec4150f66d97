/*
 * Turns a two-renderer card in front of several cameras and checks which side gets drawn. MakeCard
 * builds the card, the parameterised fixture sets up the camera before the test body runs, and the
 * names drawn in one frame tell which side was seen. A last test shows that a sprite not marked
 * one-sided is drawn from behind as well.
 */
#include <gtest/gtest.h>

#include "tests/engine/render/HeadlessRenderFixture.h"

namespace engine {
namespace {

// A card as the game builds it: a back renderer facing the camera when the card is unturned, and a face
// renderer half a turn from it, both one-sided.
class OneSidedTest : public testing::HeadlessRenderFixture {
 protected:
  SceneObject& MakeCard(glm::vec3 position) {
    SceneObject& card = scene.CreateObject("card");
    card.GetTransform().SetPosition(position);
    MakeRenderer("back", MakeSprite("back"), position, SortingLayers::DEFAULT_LAYER, 0, &card.GetTransform())
        .SetOneSided(true);
    SpriteRenderer& face = MakeRenderer("face", MakeSprite("face"), position, SortingLayers::DEFAULT_LAYER, 0,
                                        &card.GetTransform());
    face.SetOneSided(true);
    // This half turn is relative to the card. Unturned, the face points away at 180 degrees; with
    // the card at 180 the two add up to 360, so the face looks at the camera and the back points
    // away.
    face.GetTransform().SetLocalEulerAngles({0, 180, 0});
    return card;
  }
};

struct SideCase {
  const char* camera;
  glm::vec3 cameraPosition;
  glm::vec3 cameraEuler;
  bool orthographic;
  float cardX;
  // gtest finds this by name and prints the camera instead of the struct's raw bytes when a case
  // fails.
  friend void PrintTo(const SideCase& side, std::ostream* out) { *out << side.camera; }
};

class OneSidedSideTest : public OneSidedTest, public ::testing::WithParamInterface<SideCase> {
 protected:
  void SetUp() override {
    Camera& camera = MakeCamera(GetParam().cameraPosition, GetParam().cameraEuler);
    if (GetParam().orthographic) camera.SetOrthographic(12.0f, 0.3f, 100.0f);
  }
};

TEST_P(OneSidedSideTest, AnUnturnedCardShowsItsBackOnly) {
  MakeCard({GetParam().cardX, 0, 0});
  Frame();
  EXPECT_EQ(DrawnNames(), std::vector<std::string>{"back"});
}

TEST_P(OneSidedSideTest, ACardTurnedHalfWayRoundShowsItsFaceOnly) {
  // The card is turned after its renderers are attached; they follow as its children.
  MakeCard({GetParam().cardX, 0, 0}).GetTransform().SetEulerAngles({0, 180, 0});
  Frame();
  EXPECT_EQ(DrawnNames(), std::vector<std::string>{"face"});
}

TEST_P(OneSidedSideTest, ACardInMidFlipIsSeenEdgeOnAtMost) {
  MakeCard({GetParam().cardX, 0, 0}).GetTransform().SetEulerAngles({0, 90, 0});
  Frame();
  const std::vector<DrawnSprite>& drawn = renderer.LastFrameSprites();
  // The sides point opposite ways, so at most one can face the camera; two drawn sprites would
  // mean the sides are not told apart.
  ASSERT_LE(drawn.size(), 1u);
  // The edge of a card at right angles to the view: a sliver a few pixels wide in perspective, nothing
  // from straight ahead.
  for (const DrawnSprite& sprite : drawn) EXPECT_LT(sprite.screenRect.z, 40.0f) << sprite.objectName;
}

// The columns at x = 4.92 and -4.92 are seen about 10 degrees off the view's axis (4.92 across at
// 27 away), where the camera's direction and the line to the card differ. The camera strings
// become test names, which gtest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cameras, OneSidedSideTest,
    ::testing::Values(SideCase{"PlayView", {0, -2, -27}, {0, 0, 0}, false, 0.0f},
                      SideCase{"PlayViewRightColumn", {0, -2, -27}, {0, 0, 0}, false, 4.92f},
                      SideCase{"PlayViewLeftColumn", {0, -2, -27}, {0, 0, 0}, false, -4.92f},
                      SideCase{"TiltedView", {0, -15, -10}, {-60, 0, 0}, false, 2.0f},
                      SideCase{"Orthographic", {0, 0, -10}, {0, 0, 0}, true, 3.0f}),
    [](const ::testing::TestParamInfo<SideCase>& info) { return std::string(info.param.camera); });

TEST_F(OneSidedTest, ATwoSidedSpriteIsSeenFromBehindToo) {
  MakeCamera();
  MakeRenderer("sign", MakeSprite("sign")).GetTransform().SetEulerAngles({0, 180, 0});
  Frame();
  EXPECT_EQ(DrawnNames(), std::vector<std::string>{"sign"});
}

}  // namespace
}  // namespace engine
