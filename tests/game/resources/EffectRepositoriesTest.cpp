/*
 * Checks the pools that lend out card and score effects: their starting sizes, how they grow, how
 * each effect looks while on loan and how it gets back. Tests borrow through the static getters of
 * AnimationRepository and FXRepository; a borrowed object is active and absent from its pool's
 * list until it is returned. Glints and shines return themselves when their animation ends,
 * whereas the selection layer stays out until its borrower gives it back. Time passes through
 * Frames, so the checks are tied to exact frame counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/resources/AnimationRepository.h"
#include "game/resources/CardGlintEffect.h"
#include "game/resources/CardShineLayer.h"
#include "game/resources/FXRepository.h"
#include "game/resources/GameScoreBalloonAnimation.h"
#include "game/resources/GameScoreBalloonViewHandler.h"
#include "tests/game/resources/ResourcesFixture.h"

namespace game::testing {
namespace {

// The tests split this into two halves of 15 and into 29 plus 1, so it has to match the length of
// the sweep to the frame.
constexpr int GLINT_FRAMES = 30;  // CardGlintEffect::SWEEP_SECONDS

using EffectRepositoriesTest = ResourcesFixture;

TEST_F(EffectRepositoriesTest, EachPoolStartsAtItsSizeUnderAHolderNamedAfterItsTemplate) {
  struct Expected {
    std::function<ResourcePool*()> pool;
    const char* holder;
    std::size_t size;
  };
  // The embers' pool starts empty because its objects are made on the first borrow, which a later
  // test checks.
  for (const Expected& expected :
       {Expected{AnimationRepository::AnimatedGameScoreBalloonResourcePool, "GameScoreBalloon's", 2},
        Expected{AnimationRepository::AnimatedCardGlintLayerResourcePool, "CardGlintLayer's", 2},
        Expected{AnimationRepository::AnimatedShinningLayerResourcePool, "CardShineLayer's", 1},
        Expected{AnimationRepository::AnimatedCardSelectionLayerResourcePool, "CardSelectionLayer's", 1},
        Expected{FXRepository::EmberResourcePool, "EmberFX's", 0}}) {
    const ResourcePool* pool = expected.pool();
    ASSERT_NE(pool, nullptr) << expected.holder;
    EXPECT_EQ(pool->GetParent().Object().Name(), expected.holder);
    EXPECT_EQ(pool->Pool().size(), expected.size) << expected.holder;
  }
  EXPECT_EQ(AnimationRepository::AnimatedCardGlintLayerResourcePool()->GetParent().Parent(),
            &resources.animationRepository->GetTransform());
}

TEST_F(EffectRepositoriesTest, AThirdBalloonInFlightAddsTen) {
  for (int i = 0; i < 3; ++i) {
    GameScoreBalloonAnimation* balloon = AnimationRepository::GetAnimatedGameScoreBalloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_NE(balloon->ViewHandler(), nullptr);
    EXPECT_TRUE(balloon->Object().ActiveInHierarchy());
  }
  const ResourcePool& pool = *AnimationRepository::AnimatedGameScoreBalloonResourcePool();
  // Two balloons are ready at the start. The third borrow finds the pool empty, adds ten and takes
  // one of them, which makes 12 in all and 9 idle. Lent balloons stay under the holder, so they
  // are counted among its children.
  EXPECT_EQ(pool.GetParent().ChildCount(), 12);
  EXPECT_EQ(pool.Pool().size(), 9u);
}

TEST_F(EffectRepositoriesTest, TheBalloonShowsThePointsOnTheLookOfAGainOrALoss) {
  GameScoreBalloonViewHandler& view = *AnimationRepository::GetAnimatedGameScoreBalloon()->ViewHandler();
  struct Case {
    int points;
    const char* text;
    const char* sprite;
  };
  // Zero takes the look of a gain but gets no plus sign. It comes after the loss, so it also shows
  // that the view switches back from the loss look.
  for (const Case c : {Case{10, "+10", "score_balloon_add"}, Case{-2, "-2", "score_balloon_subtract"},
                       Case{0, "0", "score_balloon_add"}}) {
    view.SetScore(c.points);
    view.SetBallloonColor(c.points);

    EXPECT_EQ(view.gameScoreBalloonText->GetText(), c.text);
    ASSERT_NE(view.gameScoreBalloon->GetSprite(), nullptr) << c.points;
    EXPECT_EQ(view.gameScoreBalloon->GetSprite()->Name(), c.sprite) << c.points;
    EXPECT_EQ(view.gameScoreBalloonText->GetColor(),
              c.points < 0 ? view.subtractGameScoreBalloonTextColor : view.addGameScoreBalloonTextColor)
        << c.points;
  }
  // If both colours were the same, the colour check in the loop would prove nothing.
  EXPECT_NE(view.addGameScoreBalloonTextColor, view.subtractGameScoreBalloonTextColor);
  EXPECT_FALSE(view.gameScoreBalloon->IsRaycastTarget()) << "a balloon in flight must not swallow touches";
}

TEST_F(EffectRepositoriesTest, TheFirstEmberBorrowMakesTenAndTheEmbersRiseAndFade) {
  engine::ParticleEmitter* embers = FXRepository::GetEmberFX<engine::ParticleEmitter>();

  ASSERT_NE(embers, nullptr);
  // Ten are made and one is lent at once, which leaves nine idle.
  EXPECT_EQ(FXRepository::EmberResourcePool()->GetParent().ChildCount(), 10);
  EXPECT_EQ(FXRepository::EmberResourcePool()->Pool().size(), 9u);
  EXPECT_TRUE(embers->IsPlaying());

  Frames(30);
  // Without a live particle the loop below would pass without checking anything.
  ASSERT_GT(embers->AliveCount(), 0);
  for (const engine::Particle& particle : embers->Particles()) {
    EXPECT_GT(particle.velocity.y, 0.0f);
    EXPECT_LE(particle.lifetime, 0.9f);
  }
}

TEST_F(EffectRepositoriesTest, AGlintSweepsOnceAndReturnsItselfToItsPool) {
  engine::Transform& glint = *AnimationRepository::GetAnimatedCardGlintLayer();
  glint.SetPosition({1.0f, 2.0f, -0.5f});
  auto* streak = glint.Object().FindInChildren<engine::SpriteRenderer>();
  ASSERT_NE(streak, nullptr);

  Frames(GLINT_FRAMES / 2);
  EXPECT_TRUE(glint.Object().ActiveSelf());
  // The streak is measured at frame 15 of 30, where its alpha peaks.
  EXPECT_GT(streak->Alpha(), 0.9f) << "brightest halfway";

  Frames(GLINT_FRAMES / 2);
  EXPECT_FALSE(glint.Object().ActiveSelf());
  const ResourcePool& pool = *AnimationRepository::AnimatedCardGlintLayerResourcePool();
  EXPECT_EQ(pool.Pool().size(), 2u);
  // Going back to the pool does not move the glint, so whoever borrows it next has to place it.
  EXPECT_EQ(glint.Position(), glm::vec3(1.0f, 2.0f, -0.5f)) << "it returns where it stands";
}

TEST_F(EffectRepositoriesTest, AGlintReturnedEarlyAndLentAgainAtOnceSweepsInFull) {
  engine::Transform& glint = *AnimationRepository::GetAnimatedCardGlintLayer();
  Frames(GLINT_FRAMES / 2);
  // Returned by hand at frame 15, with half of its sweep still to run.
  glint.Object().Get<PoolingObject>()->Disable();
  const ResourcePool& pool = *AnimationRepository::AnimatedCardGlintLayerResourcePool();
  ASSERT_EQ(pool.Pool().size(), 2u);

  // The rest of the test makes sense only if the same glint is lent again, so a different one ends
  // it here.
  ASSERT_EQ(AnimationRepository::GetAnimatedCardGlintLayer(), &glint);
  EXPECT_EQ(glint.Object().Get<CardGlintEffect>()->Progress(), 0.0f);
  // Had the old sweep kept running, the glint would have gone after 15 more frames; it must still
  // be there after 29 and leave on the 30th.
  Frames(GLINT_FRAMES - 1);
  EXPECT_TRUE(glint.Object().ActiveSelf()) << "the interrupted sweep must not end the new one";
  Frames(1);
  EXPECT_FALSE(glint.Object().ActiveSelf());
  // Two also rules out a second return of the same glint, which would have made it three.
  EXPECT_EQ(pool.Pool().size(), 2u);
}

TEST_F(EffectRepositoriesTest, TheShineGlowsUntilItsHideTriggerAndThenReturnsItselfEveryTimeItIsLent) {
  const ResourcePool& pool = *AnimationRepository::AnimatedShinningLayerResourcePool();
  // The pool holds a single shine, so the second loan reuses the one that ended in its hide state
  // and has to begin in the shine state again.
  for (int loan = 0; loan < 2; ++loan) {
    engine::Transform& shine = *AnimationRepository::GetAnimatedShinningLayer();
    auto& animator = *shine.Object().Get<engine::Animator>();
    Frames(180);
    EXPECT_TRUE(shine.Object().ActiveSelf()) << "loan " << loan;
    EXPECT_TRUE(animator.IsInState(CardShineLayer::SHINE_STATE)) << "loan " << loan;

    animator.SetTrigger("TRIGGER_HIDE_CARD_SHINNING");
    // Two frames are enough for the animator to take up the trigger, yet too few for the hide to
    // finish. The 30 that follow let it play out.
    Frames(2);
    EXPECT_TRUE(animator.IsInState(CardShineLayer::HIDE_STATE)) << "loan " << loan;
    EXPECT_TRUE(shine.Object().ActiveSelf()) << "the hide plays before it goes";
    Frames(30);
    EXPECT_FALSE(shine.Object().ActiveSelf()) << "loan " << loan;
    EXPECT_EQ(pool.Pool().size(), 1u) << "loan " << loan;
  }
}

TEST_F(EffectRepositoriesTest, TheSelectionLayerPulsesWhileLent) {
  engine::Transform& selection = *AnimationRepository::GetAnimatedCardSelectionLayer();
  auto& frame = *selection.Object().Get<engine::SpriteRenderer>();
  // Each extreme starts at the opposite end, so the first sample already replaces them with real
  // values.
  float dimmest = 1.0f;
  float brightest = 0.0f;
  for (int frameIndex = 0; frameIndex < 150; ++frameIndex) {
    Frames(1);
    dimmest = std::min(dimmest, frame.Alpha());
    brightest = std::max(brightest, frame.Alpha());
  }
  EXPECT_LT(dimmest, 0.4f);
  EXPECT_GT(brightest, 0.85f);
  EXPECT_TRUE(selection.Object().ActiveSelf()) << "nobody returns it but its borrower";
}

TEST_F(EffectRepositoriesTest, OnlyOneOfEachRepositoryMayExist) {
  engine::SceneObject& second = GetScene().CreateObject("SecondRepositories");
  // Throwaway templates that are there only to satisfy the constructor, which is expected to
  // throw.
  const AnimationTemplates none{
      PoolTemplate("A", [](engine::Scene& scene) -> engine::SceneObject& { return scene.CreateObject("A"); }),
      PoolTemplate("B", [](engine::Scene& scene) -> engine::SceneObject& { return scene.CreateObject("B"); }),
      PoolTemplate("C", [](engine::Scene& scene) -> engine::SceneObject& { return scene.CreateObject("C"); }),
      PoolTemplate("D",
                   [](engine::Scene& scene) -> engine::SceneObject& { return scene.CreateObject("D"); })};

  EXPECT_THROW(second.AddComponent<AnimationRepository>(none), std::logic_error);
  // The failed construction must neither replace nor clear the pools that the static getters
  // reach.
  EXPECT_EQ(AnimationRepository::AnimatedCardGlintLayerResourcePool()->GetParent().Object().Name(),
            "CardGlintLayer's")
      << "the first repository keeps its pools";
}

// Destroying the runtime takes the scene and the repositories with it. After that, asking for a
// pool gives null, while borrowing from one throws, so the two kinds of getter need different
// handling by their callers.
TEST_F(EffectRepositoriesTest, ThePoolsGoWithTheSceneTheirCopiesLivedIn) {
  runtime.reset();

  EXPECT_EQ(AnimationRepository::AnimatedGameScoreBalloonResourcePool(), nullptr);
  EXPECT_EQ(FXRepository::EmberResourcePool(), nullptr);
  EXPECT_THROW(AnimationRepository::GetAnimatedCardGlintLayer(), std::logic_error);
  EXPECT_THROW(FXRepository::GetEmberFX<engine::ParticleEmitter>(), std::logic_error);
}

}  // namespace
}  // namespace game::testing
