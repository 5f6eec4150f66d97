/*
 * Checks a card's shadow in the running app by reading the sprites of the last drawn frame. The
 * fixture starts a game from the main screen without a window, and the test measures the same card
 * at rest, held by the mouse and dropped again. Each measurement is relative to the card's own
 * place on screen, so the card's movement does not affect the comparison.
 */
#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "app/VelmoraApp.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShadow.h"
#include "game/table/Card.h"
#include "game/table/LayerName.h"
#include "game/table/Pile.h"
#include "scene/TableLayout.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// A card's shadow as the player sees it, against the card it falls from: how much wider and taller it is
// and how far its middle lies from the card's, in pixels.
struct ShadowAgainstCard {
  // Shadow size minus card size; positive when the shadow is larger.
  glm::vec2 growth{0.0f};
  // Shadow middle minus card middle; negative y is further down.
  glm::vec2 offset{0.0f};
};

class CardShadowTest : public ::testing::Test {
 protected:
  // Relies on the order of the members below: the folder exists before the app opens its
  // preferences there, and outlives it.
  CardShadowTest() : app_(scenario::HeadlessOptions(folder_.Path() / "preferences.db")), mouse_(app_) {}

  // A failed assertion here keeps the test body from running without a game.
  void SetUp() override { ASSERT_TRUE(scenario::PlayFromMainScreen(app_)); }

  const engine::DrawnSprite* ShadowOf(const game::Card& card) {
    for (const engine::DrawnSprite& drawn : app_.GetRuntime().Renderer().LastFrameSprites()) {
      // Both names must match: the object's picks the card, the sprite's picks its shadow from
      // whatever else is drawn under that name.
      if (drawn.objectName == card.Object().Name() && drawn.spriteName == engine::SpriteShadow::SPRITE_NAME) {
        return &drawn;
      }
    }
    return nullptr;
  }

  ShadowAgainstCard Measure(const game::Card& card) {
    const engine::DrawnSprite* shadow = ShadowOf(card);
    EXPECT_NE(shadow, nullptr) << card.ToString() << " casts no shadow";
    // The expectation above records the failure but does not stop, so this return avoids reading
    // through null.
    if (shadow == nullptr) return {};
    const engine::Camera& camera = *engine::Camera::Main();
    const glm::vec3 centre = card.GetTransform().Position();
    const glm::vec2 half = scene::TableLayout::CARD_SIZE * 0.5f;
    // Projects two opposite corners of the card to get its size in pixels.
    const glm::vec2 low(camera.WorldToScreenPoint(centre - glm::vec3(half, 0.0f)));
    const glm::vec2 high(camera.WorldToScreenPoint(centre + glm::vec3(half, 0.0f)));
    const glm::vec4& rect = shadow->screenRect;
    const glm::vec2 shadowCentre = glm::vec2(rect.x, rect.y) + glm::vec2(rect.z, rect.w) * 0.5f;
    // For a card from x 100 to 200 and a shadow at 98 with width 110, growth is 10 and offset is
    // 153 - 150 = 3.
    return {glm::vec2(rect.z, rect.w) - (high - low), shadowCentre - (low + high) * 0.5f};
  }

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
  scenario::ScenarioMouse mouse_;
};

TEST_F(CardShadowTest, AHeldCardsShadowIsLargerAndFurtherOffAndSettlesBackOnceDropped) {
  game::Card& card = *app_.Table().Piles()[6]->GetTopCard();
  const ShadowAgainstCard resting = Measure(card);
  EXPECT_GT(resting.growth.x, 0.0f) << "a resting card's shadow shows around it";
  EXPECT_GE(resting.offset.x, 0.0f);
  EXPECT_LE(resting.offset.y, 0.0f);

  // Held over the empty table below the piles, where no spot takes it.
  const glm::vec3 grab = scenario::ScenarioMouse::GrabPoint(card);
  const glm::vec3 over = grab + glm::vec3(-3.0f, -3.0f, 0.0f);
  mouse_.Hold(grab, over);
  ASSERT_EQ(card.Face().SortingLayerName(), game::LayerName::DETTACHED_CARD) << "the card is not held";
  const ShadowAgainstCard held = Measure(card);
  EXPECT_EQ(ShadowOf(card)->layer, game::LayerName::DETTACHED_CARD) << "it falls on the cards below";
  // Compared with the resting shadow, not a fixed size: a growth of 6 at rest must exceed 12 when
  // held.
  EXPECT_GT(held.growth.x, resting.growth.x * 2.0f);
  EXPECT_GT(held.growth.y, resting.growth.y * 2.0f);
  EXPECT_GT(held.offset.x, resting.offset.x + 4.0f) << "further off to the right";
  EXPECT_LT(held.offset.y, resting.offset.y - 8.0f) << "and further down";

  mouse_.Release(over);
  // The card must finish its way back before it is measured.
  ASSERT_TRUE(mouse_.WaitUntilAtRest());
  ASSERT_EQ(card.GetTableSpot(), app_.Table().Piles()[6]) << "the card went back where it came from";
  const ShadowAgainstCard dropped = Measure(card);
  EXPECT_EQ(ShadowOf(card)->layer, game::LayerName::ATTACHED_CARD);
  // Half a pixel of tolerance absorbs rounding in the projected positions.
  EXPECT_NEAR(dropped.growth.x, resting.growth.x, 0.5f);
  EXPECT_NEAR(dropped.growth.y, resting.growth.y, 0.5f);
  EXPECT_NEAR(dropped.offset.x, resting.offset.x, 0.5f);
  EXPECT_NEAR(dropped.offset.y, resting.offset.y, 0.5f);
}

}  // namespace
