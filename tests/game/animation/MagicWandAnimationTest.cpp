/*
 * Plays the wand on a small laid-out table and checks it frame by frame, at sixty frames a second.
 * The fixture lays the piles and empties the log, StartWand launches the animation directly, and
 * ToFrame moves one frame counter forward, so the checks in a test must come in rising frame
 * order. Results are read from the event log, the cards' transforms and layers, and the pool that
 * lends the shine. One test goes through GameAnimation instead, which darkens the table around the
 * same wand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/GameAnimation.h"
#include "game/animation/MagicWandAnimation.h"
#include "game/resources/AnimationRepository.h"
#include "game/resources/ResourcePool.h"
#include "game/rules/PlayerMovement.h"
#include "game/table/LayerName.h"
#include "game/table/OrderDepth.h"
#include "game/table/Pile.h"
#include "scene/resources/BuildResources.h"
#include "tests/game/resources/ResourcesFixture.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// In seconds, the rise runs from 0.3 to 0.7, the turn ends at 0.9, the shine is told to hide at
// 1.7, and the flight lasts from 1.9 to 2.1. The checks probe the frame before a boundary as well
// as the boundary, so a shift of one frame shows.
constexpr int RISE_START_FRAME = 18;
constexpr int RISE_END_FRAME = 42;
constexpr int FLIP_END_FRAME = 54;
constexpr int SHINE_END_FRAME = 102;
constexpr int SEND_START_FRAME = 114;
constexpr int ARRIVAL_FRAME = 126;

// The wand plays the Seven of Hearts, hidden in the middle of the first pile under a hidden Four and a
// face-up King, onto the Eight of Spades on the fourth pile. The shine comes from the real repositories.
class MagicWandAnimationTest : public TableFixture {
 protected:
  MagicWandAnimationTest() {
    // The repositories are static state shared between tests. They are emptied before the scene is
    // built, and again in the destructor so that the next test does not meet this scene's objects.
    ResourcesFixture::ResetRepositories();
    scene::BuildResources(runtime.GetScene());
    RecordEverything();
    Lay(PileAt(0), {"TWO CLUBS", "SEVEN HEARTS", "FOUR SPADES", "KING DIAMONDS"}, 3);
    Lay(PileAt(3), {"EIGHT SPADES"}, 0);
    // Drops what the laying out logged, so that the exact event lists below begin with the wand.
    events.clear();
  }
  ~MagicWandAnimationTest() override { ResourcesFixture::ResetRepositories(); }

  void StartWand() {
    MagicWandAnimationParams params;
    params.Card = &wandCard;
    params.TableSpotDestination = &PileAt(3);
    params.AnimationStartAction = [this] { events.push_back("start"); };
    params.AnimationEndAction = [this] { events.push_back("end"); };
    // The only shared pointer held here dies with this statement, so the steps on later frames
    // depend on the animation being kept alive from inside StartAnimation.
    std::make_shared<MagicWandAnimation>()->StartAnimation(std::move(params));
  }

  // Frames counted from the start of the wand.
  void ToFrame(int frame) {
    // Takes an absolute frame and runs just the difference: after ToFrame(18), ToFrame(41) runs 23
    // frames. The target must not lie before framesRun_.
    Frames(frame - framesRun_);
    framesRun_ = frame;
  }

  Card& wandCard = CardNamed("SEVEN HEARTS");
  int framesRun_ = 0;
};

TEST_F(MagicWandAnimationTest, TheCardRisesTurnsShinesAndFliesToTheFrame) {
  const glm::vec3 start = wandCard.GetTransform().Position();
  const glm::vec3 raised = start + glm::vec3(0.0f, 3.0f, 0.0f);
  // Slot 1, because the Eight already fills slot 0. It is read before the wand starts, while the
  // fourth pile is still untouched.
  const glm::vec3 destination = PileAt(3).GetCardPosition(1);
  // The next layer the pool lends.
  engine::SceneObject& shine = *AnimationRepository::AnimatedShinningLayerResourcePool()->Pool().back();

  StartWand();
  EXPECT_THAT(events, ElementsAre("start"));
  ToFrame(RISE_START_FRAME);
  EXPECT_EQ(wandCard.GetTransform().Position(), start);
  ToFrame(RISE_END_FRAME - 1);
  // One frame early the card must be strictly between the two heights, which rules out a rise that
  // has not begun as well as one that ended too soon.
  EXPECT_GT(wandCard.GetTransform().Position().y, start.y);
  EXPECT_LT(wandCard.GetTransform().Position().y, raised.y);
  ToFrame(RISE_END_FRAME);
  EXPECT_EQ(wandCard.GetTransform().Position(), raised);

  ToFrame(FLIP_END_FRAME - 1);
  EXPECT_FALSE(wandCard.IsFacedUp());
  EXPECT_FALSE(shine.ActiveSelf());
  ToFrame(FLIP_END_FRAME);
  EXPECT_TRUE(wandCard.IsFacedUp());
  EXPECT_TRUE(shine.ActiveSelf());
  EXPECT_EQ(shine.GetTransform().Position(), raised);

  engine::Animator& shineAnimator = *shine.Get<engine::Animator>();
  ToFrame(SHINE_END_FRAME - 1);
  EXPECT_FALSE(shineAnimator.IsTriggerSet(MagicWandAnimation::TRIGGER_HIDE_CARD_SHINNING));
  ToFrame(SHINE_END_FRAME);
  EXPECT_TRUE(shineAnimator.IsTriggerSet(MagicWandAnimation::TRIGGER_HIDE_CARD_SHINNING));
  EXPECT_EQ(wandCard.GetTransform().Position(), raised);

  ToFrame(SEND_START_FRAME - 1);
  EXPECT_THAT(events, ElementsAre("start"));
  EXPECT_EQ(wandCard.GetTransform().Position(), raised);
  ToFrame(SEND_START_FRAME);
  EXPECT_THAT(events, ElementsAre("start", "sound:moving-card"));
  ToFrame(ARRIVAL_FRAME - 1);
  EXPECT_NE(wandCard.GetTransform().Position(), destination);
  EXPECT_THAT(events, ::testing::Not(Contains("end")));
  ToFrame(ARRIVAL_FRAME);
  EXPECT_EQ(wandCard.GetTransform().Position(), destination);
  EXPECT_THAT(events, Contains("end"));

  // The shine's own hide gives the layer back.
  ToFrame(ARRIVAL_FRAME + 12);
  EXPECT_FALSE(shine.ActiveSelf());
  EXPECT_THAT(AnimationRepository::AnimatedShinningLayerResourcePool()->Pool(), Contains(&shine));
}

TEST_F(MagicWandAnimationTest, LiftsTheCardsAboveWithTheCardAndLaysTheOldPileOutAgain) {
  Card& two = CardNamed("TWO CLUBS");
  Card& four = CardNamed("FOUR SPADES");
  Card& king = CardNamed("KING DIAMONDS");
  Card& eight = CardNamed("EIGHT SPADES");
  const glm::vec3 pile = PileAt(0).GetTransform().Position();
  StartWand();
  // The Four and the King lie on the wand card and have to be lifted with it; the Two beneath it
  // and the Eight at the destination keep their layer.
  for (const Card* lifted : {&wandCard, &four, &king}) {
    EXPECT_EQ(lifted->Face().SortingLayerName(), LayerName::DETTACHED_CARD) << lifted->ToString();
  }
  EXPECT_EQ(two.Face().SortingLayerName(), LayerName::ATTACHED_CARD);
  EXPECT_EQ(eight.Face().SortingLayerName(), LayerName::ATTACHED_CARD);

  // The list is matched whole and in order. Pile4 receives the Seven first; the three attached and
  // movement-done pairs of Pile1 then answer to the Two, the Four and the King, the cards that
  // remain there.
  ToFrame(ARRIVAL_FRAME);
  // The end action comes with the arrival, after the old pile is laid out again and before it records the
  // movement.
  EXPECT_THAT(events, ElementsAre("start", "sound:moving-card", "Pile4:attached", "Pile4:movement-done",
                                  "Pile1:attached", "Pile1:movement-done", "Pile1:attached",
                                  "Pile1:movement-done", "Pile1:attached", "Pile1:movement-done", "end",
                                  "Pile1:save-movement", "Pile4:move-counted", "Pile4:save", "Pile4:save"));
  EXPECT_THAT(PileAt(3).GetAllAttachedCards(), ElementsAre(&eight, &wandCard));
  EXPECT_EQ(wandCard.GetTableSpot(), &PileAt(3));
  EXPECT_EQ(wandCard.Order(), 1);
  EXPECT_TRUE(wandCard.IsFacedUp());
  EXPECT_EQ(wandCard.Face().SortingLayerName(), LayerName::ATTACHED_CARD);

  const std::vector<PlayerMovement>& saved = MovementsOf(PileAt(0)).saved;
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].playerMovementType, PlayerMovementType::MAGIC_WAND);
  EXPECT_THAT(saved[0].GetCards(), ElementsAre(&wandCard));
  EXPECT_EQ(saved[0].GetNewTableSpot(), &PileAt(3));
  // The movement must remember the place the Seven had before the pile closed up: index 1, right
  // above the Two.
  EXPECT_EQ(saved[0].oldCardOrder, 1);

  ToFrame(ARRIVAL_FRAME + 12);
  const std::vector<Card*> relaid = PileAt(0).GetAllAttachedCards();
  ASSERT_THAT(relaid, ElementsAre(&two, &four, &king));
  // The hidden spacing serves for the face-up King too, because the two cards beneath it are
  // hidden: at order 2 it lies two such steps below the pile's own position.
  const float step = Pile::UNREVEALED_CARDS_PILE_SPACEMENT;
  for (int order = 0; order < 3; ++order) {
    const Card& card = *relaid[static_cast<std::size_t>(order)];
    SCOPED_TRACE(card.ToString());
    EXPECT_EQ(card.Order(), order);
    EXPECT_EQ(card.Face().SortingLayerName(), LayerName::ATTACHED_CARD);
    const glm::vec3 expected{pile.x, pile.y - step * static_cast<float>(order),
                             pile.z + OrderDepth::Of(order)};
    EXPECT_NEAR(card.GetTransform().Position().x, expected.x, 1e-5);
    EXPECT_NEAR(card.GetTransform().Position().y, expected.y, 1e-5);
    EXPECT_NEAR(card.GetTransform().Position().z, expected.z, 1e-5);
  }
  EXPECT_FALSE(two.IsFacedUp());
  EXPECT_FALSE(four.IsFacedUp());
  EXPECT_TRUE(king.IsFacedUp());
  ToFrame(ARRIVAL_FRAME + 60);
  EXPECT_EQ(std::count(events.begin(), events.end(), "start"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "end"), 1);
}

TEST_F(MagicWandAnimationTest, TheTableDarkensForTheWandAndClearsBeforeTheCallerHearsOfTheEnd) {
  engine::SpriteRenderer& shade = *table.gameAnimation->coachMarkBackground;
  // The callback writes the shade's state into the log at the moment it runs. A look at the shade
  // after the frame could not tell whether it was hidden before or after the caller was told.
  table.gameAnimation->ShowMagicWand(wandCard, PileAt(3), [this, &shade] {
    events.push_back(std::string("caller end, shade ") + (shade.Object().ActiveSelf() ? "shown" : "hidden"));
  });
  EXPECT_TRUE(shade.Object().ActiveSelf());
  ToFrame(12);
  EXPECT_FLOAT_EQ(shade.Alpha(), 0.8f);
  ToFrame(ARRIVAL_FRAME);
  // The landing does not end the whole: the shade needs twelve more frames to clear, so the caller
  // hears at 126 + 12 = 138.
  EXPECT_TRUE(shade.Object().ActiveSelf());
  // Two seconds and three tenths from the press.
  ToFrame(ARRIVAL_FRAME + 11);
  EXPECT_THAT(events, ::testing::Not(Contains(::testing::StartsWith("caller end"))));
  ToFrame(ARRIVAL_FRAME + 12);
  EXPECT_EQ(std::count(events.begin(), events.end(), "caller end, shade hidden"), 1);
  EXPECT_FLOAT_EQ(shade.Alpha(), 0.0f);
}

TEST_F(MagicWandAnimationTest, ARequestWithNothingToPlayOnlyHandsControlBack) {
  struct Case {
    const char* name;
    Card* card;
    TableSpot* destination;
  } const cases[] = {{"no card", nullptr, &PileAt(3)}, {"no destination", &wandCard, nullptr}};
  const glm::vec3 start = wandCard.GetTransform().Position();
  const std::size_t idleShines = AnimationRepository::AnimatedShinningLayerResourcePool()->Pool().size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    MagicWandAnimationParams params;
    params.Card = c.card;
    params.TableSpotDestination = c.destination;
    params.AnimationStartAction = [this] { events.push_back("start"); };
    params.AnimationEndAction = [this] { events.push_back("end"); };
    std::make_shared<MagicWandAnimation>()->StartAnimation(std::move(params));
    // The end action runs before a frame has passed and without a start action, so a caller that
    // waits for the end is not left hanging.
    EXPECT_THAT(events, ElementsAre("end"));
    // Both cases share one frame counter, so the target is relative: the first case runs to frame
    // 126, the second to 252.
    ToFrame(framesRun_ + ARRIVAL_FRAME);
    EXPECT_THAT(events, ElementsAre("end"));
    EXPECT_EQ(wandCard.GetTransform().Position(), start);
    EXPECT_EQ(wandCard.Face().SortingLayerName(), LayerName::ATTACHED_CARD);
    EXPECT_EQ(AnimationRepository::AnimatedShinningLayerResourcePool()->Pool().size(), idleShines);
  }
}

}  // namespace
}  // namespace game::testing
