#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/FigureOfCardsAnimation.h"
#include "game/animation/MillOfCardsAnimation.h"
#include "game/resources/RandomUtils.h"
#include "tests/game/animation/EndGameFixture.h"

namespace game::testing {
namespace {

// Which celebration is playing, told from what it does to the table a moment after it has started.
EndGameAnimation::Celebration Playing(const EndGameAnimation& endGame, const Deck& deck) {
  if (endGame.tableBoxCollider != nullptr) return EndGameAnimation::CLASSIC_BOUNCE;
  if (endGame.millOfCardsAnimation != nullptr) return EndGameAnimation::MILL;
  if (endGame.zembraAnimation != nullptr) return EndGameAnimation::ZEMBRA;
  const Card& card = *deck.GetAllCards().front();
  if (card.FaceMaterial().Shader() == engine::ShaderKind::DISSOLVE) return EndGameAnimation::BURN;
  if (card.GetRigidbody() != nullptr) return EndGameAnimation::EXPLOSION;
  return EndGameAnimation::CELEBRATION_COUNT;
}

class EndGameAnimationTest : public EndGameFixture {
 protected:
  EndGameAnimation::Celebration StartRandomWithSeed(int seed) {
    engine::Random::InitState(seed);
    endGame->StartRandomEndGameAnimation(*table.deck, *table.tableSpots);
    Seconds(0.25);
    return Playing(*endGame, *table.deck);
  }
};

struct SeededDraw {
  int seed;
  EndGameAnimation::Celebration celebration;
};

class SeededChoiceTest : public EndGameAnimationTest, public ::testing::WithParamInterface<SeededDraw> {};

// The choice is the shared generator's first draw after the seed: the same seed always celebrates alike.
TEST_P(SeededChoiceTest, ASeedAlwaysPicksTheSameCelebration) {
  EXPECT_EQ(StartRandomWithSeed(GetParam().seed), GetParam().celebration);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, SeededChoiceTest,
    ::testing::Values(SeededDraw{4, EndGameAnimation::CLASSIC_BOUNCE},
                      SeededDraw{20, EndGameAnimation::CLASSIC_BOUNCE}, SeededDraw{1, EndGameAnimation::BURN},
                      SeededDraw{6, EndGameAnimation::BURN}, SeededDraw{3, EndGameAnimation::EXPLOSION},
                      SeededDraw{5, EndGameAnimation::MILL}, SeededDraw{12, EndGameAnimation::MILL},
                      SeededDraw{10, EndGameAnimation::ZEMBRA}, SeededDraw{14, EndGameAnimation::ZEMBRA}));

TEST(EndGameChoiceTest, TheFiveCelebrationsAreEquallyLikely) {
  std::array<int, EndGameAnimation::CELEBRATION_COUNT> counts{};
  constexpr int DRAWS = 5000;
  engine::Random::InitState(20261226);
  for (int i = 0; i < DRAWS; ++i) {
    // The draw the choice makes, through the same pick of an action.
    EndGameAnimation::Celebration picked = EndGameAnimation::CELEBRATION_COUNT;
    std::array<std::function<void()>, EndGameAnimation::CELEBRATION_COUNT> actions;
    for (int draw = 0; draw < EndGameAnimation::CELEBRATION_COUNT; ++draw)
      actions[static_cast<std::size_t>(draw)] = [&picked, draw] {
        picked = static_cast<EndGameAnimation::Celebration>(draw);
      };
    RandomUtils::RandomizeAction(0, EndGameAnimation::CELEBRATION_COUNT, actions);
    ++counts[static_cast<std::size_t>(picked)];
  }
  for (int count : counts) {
    EXPECT_GT(count, DRAWS / 5 - 150);
    EXPECT_LT(count, DRAWS / 5 + 150);
  }
}

class ClearAfterTest : public EndGameAnimationTest,
                       public ::testing::WithParamInterface<EndGameAnimation::Celebration> {};

TEST_P(ClearAfterTest, EveryClearAfterACelebrationStopsAllThatRunsAndLeavesNothingBehind) {
  Start(GetParam());
  Seconds(2.0);
  ClearTheTable();
  EXPECT_EQ(engine::Tweens().ActiveCount(), 0);
  EXPECT_EQ(endGame->tableBoxCollider, nullptr);
  EXPECT_EQ(EmbersOnCards(), 0);
  Frames(1);
  for (const char* leftover : {"TableBoxCollider", "MillOfCards", "ZembraFigure"})
    EXPECT_EQ(runtime.GetScene().Find(leftover, true), nullptr) << leftover;
  for (const Card* card : table.deck->GetAllCards()) {
    EXPECT_EQ(card->GetRigidbody(), nullptr) << card->ToString();
    EXPECT_FALSE(card->IsFacedUp());
  }

  // A later clear, with no celebration since, still stops every tween.
  float value = 0.0f;
  engine::Tweens().To<float>(
      &value, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 5.0f);
  Frames(1);
  endGame->Clear();
  EXPECT_EQ(engine::Tweens().ActiveCount(), 0);
}

// The explosion makes no tweens: a clear after it alone leaves the game's other tweens running.
INSTANTIATE_TEST_SUITE_P(EachWithTweens, ClearAfterTest,
                         ::testing::Values(EndGameAnimation::CLASSIC_BOUNCE, EndGameAnimation::BURN,
                                           EndGameAnimation::MILL, EndGameAnimation::ZEMBRA));

TEST_F(EndGameAnimationTest, TheExplosionSendsEveryCardDriftingAwayWithoutGravity) {
  Start(EndGameAnimation::EXPLOSION);
  Seconds(0.2);
  EXPECT_FALSE(endGame->currentAnimationsID.has_value()) << "the explosion makes no tweens";
  std::vector<glm::vec3> before;
  for (const Card* card : table.deck->GetAllCards()) before.push_back(card->GetTransform().Position());
  Seconds(2.0);
  for (std::size_t i = 0; i < before.size(); ++i) {
    const Card& card = *table.deck->GetAllCards()[i];
    ASSERT_NE(card.GetRigidbody(), nullptr);
    EXPECT_FALSE(card.GetRigidbody()->UsesGravity());
    EXPECT_EQ(card.GetRigidbody()->Detection(), engine::CollisionDetection::DISCRETE);
    EXPECT_GT(glm::distance(card.GetTransform().Position(), before[i]), 0.5f) << card.ToString();
    EXPECT_LT(card.GetTransform().Position().z, before[i].z) << "blown from behind, towards the camera";
  }
  // One push, no more: it drifts at an even speed.
  const glm::vec3 speed = table.deck->GetAllCards().front()->GetRigidbody()->Velocity();
  Seconds(1.0);
  EXPECT_EQ(table.deck->GetAllCards().front()->GetRigidbody()->Velocity(), speed);
}

TEST_F(EndGameAnimationTest, ACameraMoveCutShortNeverStartsItsCelebration) {
  Start(EndGameAnimation::ZEMBRA);
  Seconds(0.1);
  ClearTheTable();
  Seconds(1.0);
  EXPECT_EQ(endGame->zembraAnimation, nullptr);
  EXPECT_EQ(runtime.GetScene().Find("ZembraFigure", true), nullptr);
}

}  // namespace
}  // namespace game::testing
