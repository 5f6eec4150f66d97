/*
 * Plays the burn end-game animation on simulated time and checks the faces' dissolve, the cards'
 * drift, their shadows and the pooled embers at chosen moments. A test starts the animation
 * through the fixture, then moves time on by frames or seconds, so an expected value holds only
 * for the time run so far. Embers are followed from both sides: those on cards, and those idle in
 * the shared pool.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Euler.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShadow.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/BurnCardAnimation.h"
#include "game/resources/FXRepository.h"
#include "game/resources/ResourcePool.h"
#include "tests/game/animation/EndGameFixture.h"

namespace game::testing {
namespace {

class BurnCardAnimationTest : public EndGameFixture {
 protected:
  // The camera's move to the foundations, after which the burn starts.
  void StartAndFocus() {
    Start(EndGameAnimation::BURN);
    // At 60 frames a second this is twelve frames, the count after which the first test finds the
    // burn's tweens started.
    Seconds(0.2);
  }
  float Progress(const Card& card) const {
    return card.FaceMaterial().GetFloat(engine::shader_property::PROGRESS);
  }
  // The pool is reached through the repository and not owned by the test, so tests compare this
  // count with an earlier reading, not with a fixed number.
  std::size_t IdleEmbers() const { return FXRepository::EmberResourcePool()->Pool().size(); }
};

TEST_F(BurnCardAnimationTest, EveryCardBurnsAtOnceWithThreeTweensAndAnEmber) {
  Start(EndGameAnimation::BURN);
  Frames(11);
  EXPECT_FALSE(endGame->currentAnimationsID.has_value()) << "nothing before the camera arrives";
  Frames(1);
  ASSERT_TRUE(endGame->currentAnimationsID.has_value());
  // 52 cards with three tweens each give 156 ids.
  EXPECT_EQ(endGame->currentAnimationsID->size(), 156u);
  EXPECT_EQ(endGame->currentAnimationsID->back(), 156);
  Frames(1);
  EXPECT_EQ(EmbersOnCards(), 52);
  std::set<float> offsets;
  for (const Card* card : table.deck->GetAllCards()) {
    EXPECT_EQ(card->FaceMaterial().Shader(), engine::ShaderKind::DISSOLVE) << card->ToString();
    EXPECT_FLOAT_EQ(card->BackAlpha(), 0.0f);
    EXPECT_TRUE(card->Face().HasOwnMaterial()) << "each card burns on its own copy";
    offsets.insert(card->FaceMaterial().GetFloat(engine::shader_property::NOISE_OFFSET));
  }
  // The set drops duplicates, so two cards sharing a noise offset would leave fewer than 52.
  EXPECT_EQ(offsets.size(), 52u) << "no two faces burn alike";
}

TEST_F(BurnCardAnimationTest, TheFaceDissolvesAsTheCardDriftsUpAndTurnsALittle) {
  Card& king = CardNamed("KING HEARTS");
  const glm::vec3 start = king.GetTransform().Position();
  StartAndFocus();
  Seconds(1.5);
  const float halfway = Progress(king);
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);
  ASSERT_NE(king.Shadow(), nullptr);
  EXPECT_NE(runtime.Renderer().FindDrawn(king.Object().Name()), nullptr)
      << "a half-burnt card casts a shadow";
  Seconds(4.0);
  // Progress is 0 at the end of the dissolve, when the face is gone, not at its beginning.
  EXPECT_FLOAT_EQ(Progress(king), 0.0f);
  const glm::vec3 end = king.GetTransform().Position();
  EXPECT_NEAR(end.z, start.z - BurnCardAnimation::LIFT_TOWARDS_CAMERA, 1e-3f);
  // The rise may be anything from 1 to 3 units and the sideways drift up to 1 either way, with a
  // little slack for rounding.
  EXPECT_GE(end.y - start.y, 1.0f - 1e-3f);
  EXPECT_LE(end.y - start.y, 3.0f + 1e-3f);
  EXPECT_LE(std::abs(end.x - start.x), 1.0f + 1e-3f);
  EXPECT_EQ(runtime.Renderer().FindDrawn("Face"), nullptr) << "no face is left to see";
  for (const engine::DrawnSprite& drawn : runtime.Renderer().LastFrameSprites()) {
    EXPECT_NE(drawn.spriteName, engine::SpriteShadow::SPRITE_NAME) << drawn.objectName << " left a shadow";
  }
}

TEST_F(BurnCardAnimationTest, EachEmberThinsOutWithItsFaceAndGoesBackToItsPoolWhenItsDissolveEnds) {
  StartAndFocus();
  Card& king = CardNamed("KING HEARTS");
  Seconds(1.0);
  ASSERT_EQ(king.Object().CollectInChildren<engine::ParticleEmitter>(true).size(), 1u);
  const engine::ParticleEmitter& ember =
      *king.Object().CollectInChildren<engine::ParticleEmitter>(true).front();
  EXPECT_FLOAT_EQ(ember.EmissionScale(), 1.0f) << "a face still almost half whole burns at full strength";
  Seconds(1.5);
  EXPECT_LT(ember.EmissionScale(), 0.5f) << "a face nearly gone gives off few embers";
  EXPECT_GT(ember.EmissionScale(), 0.0f);
  // This stops 2.9 seconds into the burn (1.0 + 1.5 + 0.4) and the next step at 3.1, which pins
  // the embers' return between the two.
  Seconds(0.4);
  EXPECT_EQ(EmbersOnCards(), 52);
  const std::size_t idleWhileBurning = IdleEmbers();
  Seconds(0.2);
  EXPECT_EQ(EmbersOnCards(), 0);
  EXPECT_EQ(IdleEmbers(), idleWhileBurning + 52);
}

TEST_F(BurnCardAnimationTest, AClearBeforeTheEndLeavesNoEmberAndNoTweenBehind) {
  StartAndFocus();
  Seconds(1.0);
  const std::size_t idleWhileBurning = IdleEmbers();
  ClearTheTable();
  EXPECT_EQ(EmbersOnCards(), 0);
  EXPECT_EQ(IdleEmbers(), idleWhileBurning + 52);
  EXPECT_EQ(engine::Tweens().ActiveCount(), 0);
  // With the second already burnt this makes 4 seconds, past the 3.1 by which an uncleared burn
  // has given its embers back, so a leftover callback would show in the count.
  Seconds(3.0);
  EXPECT_EQ(IdleEmbers(), idleWhileBurning + 52) << "no dissolve ends later to return an ember twice";
  for (const Card* card : table.deck->GetAllCards()) {
    EXPECT_EQ(card->FaceMaterial().Shader(), engine::ShaderKind::SPRITE) << card->ToString();
    EXPECT_FLOAT_EQ(card->BackAlpha(), 1.0f);
  }
}

}  // namespace
}  // namespace game::testing
