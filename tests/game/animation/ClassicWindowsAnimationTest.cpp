/*
 * Checks the celebration that throws the cards off the foundations so that they bounce on a floor
 * and leave trails. Starting it creates one timer per card, and as each timer fires its card gains
 * a rigidbody, which is how these tests recognise a thrown card. They follow the timeline, the
 * shared throw of each foundation, the bounce, the trail's copies and the point where a distant
 * card stops being simulated. Most of them rely on the won table that the base fixture provides,
 * with cards in all four foundations.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/CardTrail.h"
#include "game/animation/ClassicWindowsAnimation.h"
#include "game/table/Foundation.h"
#include "scene/CelebrationLayout.h"
#include "tests/game/animation/EndGameFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAreArray;

class ClassicWindowsAnimationTest : public EndGameFixture {
 protected:
  // The result is in deck order, not in the order of the throws, and a card stays in it after it
  // has flown off, because its body remains.
  std::vector<Card*> Thrown() const {
    std::vector<Card*> thrown;
    for (Card* card : table.deck->GetAllCards()) {
      if (card->GetRigidbody() != nullptr) thrown.push_back(card);
    }
    return thrown;
  }
  // Steps frame by frame, noting each card as its throw comes.
  std::vector<Card*> ThrowOrderOver(int frames) {
    // Throws within a foundation are 0.05 s, or three frames, apart. Looking after every single
    // frame therefore finds one new card at a time, and deck order cannot mix up the result.
    std::vector<Card*> order;
    for (int frame = 0; frame < frames; ++frame) {
      Frames(1);
      for (Card* card : Thrown()) {
        if (std::find(order.begin(), order.end(), card) == order.end()) order.push_back(card);
      }
    }
    return order;
  }
};

TEST_F(ClassicWindowsAnimationTest, AFullTableGivesATimerPerCardAndTheFirstCardLeavesInTheFirstFrame) {
  Start(EndGameAnimation::CLASSIC_BOUNCE);
  ASSERT_TRUE(endGame->currentAnimationsID.has_value());
  // The expected ids run from 1 to 52 in order, one timer for each card of a full table.
  std::vector<int> ids(52);
  for (int i = 0; i < 52; ++i) ids[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_THAT(*endGame->currentAnimationsID, ElementsAreArray(ids));
  EXPECT_TRUE(Thrown().empty()) << "nothing leaves before the first frame";
  Frames(1);
  ASSERT_EQ(Thrown().size(), 1u);
  EXPECT_EQ(Thrown().front(), TopFirst(0).front());
  // The floor must exist by the time the first card flies, or that card would have nothing to
  // bounce on.
  ASSERT_NE(endGame->tableBoxCollider, nullptr) << "the floor comes first";
}

struct ThrowTime {
  double seconds;
  std::size_t thrown;
};

class ThrowTimesTest : public ClassicWindowsAnimationTest, public ::testing::WithParamInterface<ThrowTime> {};

// 0, 0.05 ... 0.60 s for the first foundation, then 2.65 ... 3.25 s, 5.30 ... and 7.95 ... 8.55 s.
TEST_P(ThrowTimesTest, FoundationsLeaveOneAfterAnotherTwoSecondsApart) {
  Start(EndGameAnimation::CLASSIC_BOUNCE);
  Seconds(GetParam().seconds);
  EXPECT_EQ(Thrown().size(), GetParam().thrown);
}

INSTANTIATE_TEST_SUITE_P(Timeline, ThrowTimesTest,
                         ::testing::Values(ThrowTime{0.57, 12}, ThrowTime{0.62, 13}, ThrowTime{2.63, 13},
                                           ThrowTime{2.67, 14}, ThrowTime{5.27, 26}, ThrowTime{5.32, 27},
                                           ThrowTime{8.53, 51}, ThrowTime{8.57, 52}));

TEST_F(ClassicWindowsAnimationTest, EachFoundationLeavesTopCardFirst) {
  std::vector<Card*> expected;
  for (int foundation = 0; foundation < 4; ++foundation) {
    const std::vector<Card*> cards = TopFirst(foundation);
    expected.insert(expected.end(), cards.begin(), cards.end());
  }
  Start(EndGameAnimation::CLASSIC_BOUNCE);
  // Nine seconds outlast the final throw at 8.55 s, so the order covers all 52 cards.
  EXPECT_THAT(ThrowOrderOver(9 * 60), ElementsAreArray(expected));
}

class FoundationThrowTest : public ClassicWindowsAnimationTest, public ::testing::WithParamInterface<int> {};

TEST_P(FoundationThrowTest, AllCardsOfAFoundationShareOneThrow) {
  const std::vector<Card*> cards = TopFirst(GetParam());
  // Read before the start, because the card's height changes once it is thrown. TopFirst puts the
  // foundation's first card at the back.
  const float firstCardY = cards.back()->GetTransform().Position().y;
  Start(EndGameAnimation::CLASSIC_BOUNCE);
  while (cards.front()->GetRigidbody() == nullptr) Frames(1);
  // The top card's throw, one frame of gravity after it.
  const glm::vec3 first = cards.front()->GetRigidbody()->Velocity();
  // The sideways speed has to equal one of the listed values exactly; only the vertical speed
  // needs a tolerance, as one frame of gravity has already taken about 0.16 from it.
  EXPECT_THAT(ClassicWindowsAnimation::THROW_X, ::testing::Contains(first.x));
  EXPECT_NEAR(first.y, firstCardY - 9.81f / 60.0f, 0.05f) << "thrown up by the height of its first card";
  EXPECT_GE(first.z, -ClassicWindowsAnimation::THROW_Z_RANGE);
  EXPECT_LE(first.z, ClassicWindowsAnimation::THROW_Z_RANGE);
  while (cards.back()->GetRigidbody() == nullptr) Frames(1);
  // The last card now flies as well, so all of the foundation's bodies exist and can be compared
  // with the first throw. The vertical speed is left out, since gravity and bounces make it differ
  // from card to card.
  Frames(2);
  for (const Card* card : cards) {
    const engine::Rigidbody& body = *card->GetRigidbody();
    // Sideways and in depth the throw is never changed: no friction, no turning, no other card met.
    EXPECT_FLOAT_EQ(body.Velocity().x, first.x) << card->ToString();
    EXPECT_FLOAT_EQ(body.Velocity().z, first.z) << card->ToString();
    EXPECT_EQ(body.FrozenRotation(), glm::bvec3(true));
    EXPECT_EQ(body.Detection(), engine::CollisionDetection::CONTINUOUS);
    EXPECT_TRUE(body.UsesGravity());
    EXPECT_FLOAT_EQ(card->GetCollider().Material().bounciness, scene::CelebrationLayout::CARD_BOUNCINESS);
  }
}

INSTANTIATE_TEST_SUITE_P(EachFoundation, FoundationThrowTest, ::testing::Range(0, 4));

TEST_F(ClassicWindowsAnimationTest, AThrownCardFallsToTheFloorAndBouncesBackUp) {
  Start(EndGameAnimation::CLASSIC_BOUNCE);
  Frames(1);
  Card& top = *TopFirst(0).front();
  float lowest = 100.0f;
  bool roseAgain = false;
  for (int frame = 0; frame < 180; ++frame) {
    Frames(1);
    // 1.05 is half the card's height. The rotation is frozen, so this distance from centre to
    // lower edge holds for the whole flight.
    const float bottom = top.GetTransform().Position().y - 1.05f;
    lowest = std::min(lowest, bottom);
    // Being 1 above the lowest point counts as a bounce only when that point was within 0.2 of the
    // floor's top; otherwise the upward start of the throw could pass for one.
    if (bottom > lowest + 1.0f && lowest < scene::CelebrationLayout::FLOOR_TOP_Y + 0.2f) roseAgain = true;
  }
  // At most one step's fall into the floor at the impact: never through it.
  EXPECT_GT(lowest, scene::CelebrationLayout::FLOOR_TOP_Y - 0.5f);
  EXPECT_TRUE(roseAgain);
}

TEST_F(ClassicWindowsAnimationTest, AnEmptyFoundationEndsTheSetUpThere) {
  // The second foundation's cards are taken off: the third and fourth are not thrown either.
  for (Card* card : TopFirst(1)) GetStock().AttachCard(*card, true);
  Start(EndGameAnimation::CLASSIC_BOUNCE);
  // Only the 13 cards of the first foundation get timers: the set-up stops at the first empty
  // foundation instead of skipping it.
  EXPECT_EQ(endGame->currentAnimationsID->size(), 13u);
  // Well past 8.55 s, when a full table would have thrown its last card, so no late throw can be
  // missed.
  Seconds(12.0);
  EXPECT_EQ(Thrown().size(), 13u);
}

TEST_F(ClassicWindowsAnimationTest, AThrownCardLeavesATrailThatStaysOnScreen) {
  Start(EndGameAnimation::CLASSIC_BOUNCE);
  Seconds(1.0);
  const Card& top = *TopFirst(0).front();
  // The trail is an object of its own, found by a name built from the card's name, so this prefix
  // must match the one the animation uses.
  const std::string trailName = "Trail of " + top.Object().Name();
  engine::SceneObject* trail = runtime.GetScene().Find(trailName);
  ASSERT_NE(trail, nullptr);
  const int stamps = trail->Get<CardTrail>()->StampCount();
  EXPECT_GT(stamps, 10) << "a second of flight leaves many copies";
  EXPECT_NE(runtime.Renderer().FindDrawn(trailName), nullptr) << "and they are drawn";
  EXPECT_LT(trail->Get<CardTrail>()->SortingOrder(), top.Face().SortingOrder())
      << "the card flies above its own trail";

  ClearTheTable();
  // The trail is looked for one frame after the clear, which gives its removal time to take
  // effect.
  Frames(1);
  EXPECT_EQ(runtime.GetScene().Find(trailName), nullptr) << "a new match starts on a clean table";
}

TEST_F(ClassicWindowsAnimationTest, ACardFlownFarOffIsNoLongerSimulated) {
  Start(EndGameAnimation::CLASSIC_BOUNCE);
  Seconds(30.0);
  const engine::Rigidbody& body = *TopFirst(0).front()->GetRigidbody();
  // The body is still attached and merely no longer simulated, so code that asks for a rigidbody
  // still sees this card as thrown.
  EXPECT_FALSE(body.IsSimulated());
  EXPECT_EQ(runtime.Renderer().FindDrawn(TopFirst(0).front()->Object().Name()), nullptr)
      << "its shadow left the screen with it";
  const engine::SceneObject* trail =
      runtime.GetScene().Find("Trail of " + TopFirst(0).front()->Object().Name());
  ASSERT_NE(trail, nullptr);
  // The count is compared with itself two seconds later: the trail stays in the scene after the
  // card has gone but must stop growing.
  const int stamps = trail->Get<CardTrail>()->StampCount();
  Seconds(2.0);
  EXPECT_EQ(trail->Get<CardTrail>()->StampCount(), stamps) << "a card at rest lays no more copies";
}

}  // namespace
}  // namespace game::testing
