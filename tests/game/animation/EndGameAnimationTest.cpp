/*
 * Checks the choice between the five end-game celebrations, the clean-up after them, and the
 * explosion in detail. A celebration is recognised by the traces it leaves on the table, so the
 * seeded tests start one at random, wait a quarter of a second and look. Other tests start a given
 * celebration, clear the table and make sure that tweens, bodies and helper objects are gone and
 * that a later celebration inherits nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/ClassicWindowsAnimation.h"
#include "game/animation/FigureOfCardsAnimation.h"
#include "game/animation/MillOfCardsAnimation.h"
#include "game/resources/RandomUtils.h"
#include "tests/game/animation/EndGameFixture.h"

namespace game::testing {
namespace {

// Which celebration is playing, told from what it does to the table a moment after it has started.
EndGameAnimation::Celebration Playing(const EndGameAnimation& endGame, const Deck& deck) {
  // The order matters: the classic bounce gives cards rigidbodies too, so its floor must be looked
  // for before a body can be taken as the sign of an explosion.
  if (endGame.tableBoxCollider != nullptr) return EndGameAnimation::CLASSIC_BOUNCE;
  if (endGame.millOfCardsAnimation != nullptr) return EndGameAnimation::MILL;
  if (endGame.zembraAnimation != nullptr) return EndGameAnimation::ZEMBRA;
  const Card& card = *deck.GetAllCards().front();
  if (card.FaceMaterial().Shader() == engine::ShaderKind::DISSOLVE) return EndGameAnimation::BURN;
  if (card.GetRigidbody() != nullptr) return EndGameAnimation::EXPLOSION;
  // The count serves as the answer for no celebration recognised, so a seeded test fails instead
  // of matching a wrong one.
  return EndGameAnimation::CELEBRATION_COUNT;
}

class EndGameAnimationTest : public EndGameFixture {
 protected:
  EndGameAnimation::Celebration StartRandomWithSeed(int seed) {
    // Seeding directly before the choice makes the choice the first draw; a draw in between would
    // change which celebration a seed gives.
    engine::Random::InitState(seed);
    endGame->StartRandomEndGameAnimation(*table.deck, *table.tableSpots);
    // Long enough for celebrations that begin with a camera move to create the object by which
    // Playing knows them.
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

// The five celebrations each appear at least once. The pairs depend on the generator's sequence
// and on the order of the enum, so changing either one changes this table.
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
    // 5000 draws give an expected 1000 each, so counts from 851 to 1149 pass. The seed is fixed,
    // which makes the outcome the same on every run.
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
  // The collider pointer is cleared at once, but the scene objects are looked for only after a
  // further frame, which gives their removal time to finish.
  Frames(1);
  for (const char* leftover : {"TableBoxCollider", "MillOfCards", "ZembraFigure"})
    EXPECT_EQ(runtime.GetScene().Find(leftover, true), nullptr) << leftover;
  for (const Card* card : table.deck->GetAllCards()) {
    EXPECT_EQ(card->GetRigidbody(), nullptr) << card->ToString();
    EXPECT_FALSE(card->IsFacedUp());
  }

  // A later clear, with no celebration since, still stops every tween.
  float value = 0.0f;
  // An unrelated tween of 5 seconds, far from done after one frame, so only the clear can have
  // ended it. It writes to a local variable and must not outlive this test.
  engine::Tweens().To<float>(
      &value, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 5.0f);
  Frames(1);
  // Clear is not limited to the celebration's own tweens: once a celebration with tweens has run,
  // it stops those of the rest of the game as well.
  endGame->Clear();
  EXPECT_EQ(engine::Tweens().ActiveCount(), 0);
}

// The explosion makes no tweens: a clear after it alone leaves the game's other tweens running.
INSTANTIATE_TEST_SUITE_P(EachWithTweens, ClearAfterTest,
                         ::testing::Values(EndGameAnimation::CLASSIC_BOUNCE, EndGameAnimation::BURN,
                                           EndGameAnimation::MILL, EndGameAnimation::ZEMBRA));

TEST_F(EndGameAnimationTest, TheExplosionThrowsEveryCardOutOfTheFoundationsTumblingWithoutGravity) {
  Start(EndGameAnimation::EXPLOSION);
  Seconds(0.2);
  EXPECT_FALSE(endGame->currentAnimationsID.has_value()) << "the explosion makes no tweens";
  Frames(1);
  int left = 0, right = 0, up = 0, down = 0;
  std::vector<glm::vec3> burst;
  for (const Card* card : table.deck->GetAllCards()) {
    const engine::Rigidbody* body = card->GetRigidbody();
    ASSERT_NE(body, nullptr) << card->ToString();
    EXPECT_FALSE(body->UsesGravity());
    EXPECT_EQ(body->Detection(), engine::CollisionDetection::DISCRETE);
    // Stored in the deck's order, so that burst[i] can be compared with the same card two seconds
    // later.
    burst.push_back(body->Velocity());
    // A burst, not a drift: several table widths a second at first, every card turning over.
    EXPECT_GT(glm::length(body->Velocity()), 5.0f) << card->ToString();
    EXPECT_GT(glm::length(body->AngularVelocity()), 1.0f) << card->ToString();
    EXPECT_LT(body->Velocity().z, 0.0f) << card->ToString() << " is blown from behind, towards the camera";
    const glm::vec3 out = body->Velocity();
    // Each comparison adds 0 or 1, and one card may count both sideways and up or down. The
    // smallest of the four counts must be at least 6.
    left += out.x < -1.0f;
    right += out.x > 1.0f;
    up += out.y > 1.0f;
    down += out.y < -1.0f;
  }
  EXPECT_GT(std::min({left, right, up, down}), 5) << "the cards fly out every way";

  // One push, no more: the air slows each card along the way it was thrown, and it drifts on.
  Seconds(2.0);
  for (std::size_t i = 0; i < burst.size(); ++i) {
    const glm::vec3 now = table.deck->GetAllCards()[i]->GetRigidbody()->Velocity();
    EXPECT_LT(glm::length(now), glm::length(burst[i]) * 0.5f);
    EXPECT_GT(glm::length(now), 0.0f);
    // The dot product of two unit vectors is the cosine of the angle between them; above 0.999 the
    // direction has turned by less than about 2.6 degrees, so only the speed has changed.
    EXPECT_GT(glm::dot(glm::normalize(now), glm::normalize(burst[i])), 0.999f);
  }
}

// A card keeps its switched-off body from one match to the next: the next celebration must not inherit its
// mass, drag, spin or speed.
TEST_F(EndGameAnimationTest, ACelebrationAfterAnExplosionThrowsCardsAsIfTheyHadNeverFlown) {
  Start(EndGameAnimation::EXPLOSION);
  Seconds(1.0);
  ClearTheTable();
  // The clear took the cards off the foundations, so they must be laid there again before the next
  // celebration has anything to throw.
  WinTheTable();
  Start(EndGameAnimation::CLASSIC_BOUNCE);
  Frames(1);
  // The last attached card is the top one, which the classic bounce throws first, so it has its
  // body after a single frame.
  Card& first = *FoundationAt(0).GetAllAttachedCards().back();
  const engine::Rigidbody& body = *first.GetRigidbody();
  EXPECT_FLOAT_EQ(body.Mass(), 1.0f);
  EXPECT_EQ(body.AngularVelocity(), glm::vec3(0.0f));
  // An exact match with a listed speed shows that neither old velocity nor leftover drag has
  // altered the throw.
  EXPECT_THAT(ClassicWindowsAnimation::THROW_X, ::testing::Contains(body.Velocity().x))
      << "the throw alone, nothing left over";
  EXPECT_LE(std::abs(body.Velocity().z), ClassicWindowsAnimation::THROW_Z_RANGE);
}

TEST_F(EndGameAnimationTest, ACameraMoveCutShortNeverStartsItsCelebration) {
  Start(EndGameAnimation::ZEMBRA);
  Seconds(0.1);
  // After 0.1 s the camera is still moving and the figure does not exist yet. The clear has to
  // cancel the pending start too, or the figure would appear on a cleared table during the second
  // that follows.
  ClearTheTable();
  Seconds(1.0);
  EXPECT_EQ(endGame->zembraAnimation, nullptr);
  EXPECT_EQ(runtime.GetScene().Find("ZembraFigure", true), nullptr);
}

}  // namespace
}  // namespace game::testing
