/*
 * Checks what the spots do with their cards: how they report them, number them, lay them out again
 * and take them over from one another. Most tests lay a small known column, act on a spot and then
 * compare orders, positions or logged events. The last number given to Lay is how many cards from
 * the bottom lie face down. Orders change as soon as a spot is rearranged while the cards glide
 * for some frames, so positions are read only after frames have run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/GameAnimation.h"
#include "scene/TableLayout.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> Names(const std::vector<Card*>& cards) {
  std::vector<std::string> names;
  // Looking up a card by order can give null, which must not be dereferenced here.
  for (const Card* card : cards) names.push_back(card == nullptr ? "none" : card->ToString());
  return names;
}

using TableSpotTest = TableFixture;

// Asking for zero or a negative number gives an empty list, and asking for five of two cards gives
// just the two.
TEST_F(TableSpotTest, TopCardsComeTopmostFirstAndNeverMoreThanThereAre) {
  Pile& pile = PileAt(1);
  EXPECT_THAT(pile.GetTopCards(3), IsEmpty());
  EXPECT_EQ(pile.GetTopCard(), nullptr);
  Lay(pile, {"TWO SPADES", "NINE HEARTS"}, 1);
  struct Case {
    int quantity;
    std::vector<std::string> expected;
  } const cases[] = {{0, {}},
                     {-2, {}},
                     {1, {"NINE HEARTS"}},
                     {2, {"NINE HEARTS", "TWO SPADES"}},
                     {5, {"NINE HEARTS", "TWO SPADES"}}};
  for (const Case& c : cases) EXPECT_EQ(Names(pile.GetTopCards(c.quantity)), c.expected) << c.quantity;
  EXPECT_EQ(pile.GetTopCard(), &CardNamed("NINE HEARTS"));
}

// This lookup counts from one while Order() counts from zero, so position 1 is the card of order
// 0. Positions 0 and 4 fall outside a column of three and give null.
TEST_F(TableSpotTest, CardsByOrderCountFromOneAtTheBottom) {
  Pile& pile = PileAt(2);
  EXPECT_EQ(pile.GetCardByOrder(1), nullptr);
  Lay(pile, {"TWO SPADES", "THREE SPADES", "NINE HEARTS"}, 2);
  EXPECT_EQ(
      Names({pile.GetCardByOrder(0), pile.GetCardByOrder(1), pile.GetCardByOrder(3), pile.GetCardByOrder(4)}),
      (std::vector<std::string>{"none", "TWO SPADES", "NINE HEARTS", "none"}));
  EXPECT_THAT(Names(pile.GetRevealedCards()), ElementsAre("NINE HEARTS"));
  EXPECT_THAT(Names(pile.GetUnrevealedCards()), ElementsAre("TWO SPADES", "THREE SPADES"));
}

TEST_F(TableSpotTest, AttachingGivesTheNextOrdersOrKeepsThem) {
  RecordEverything();
  Stock& stock = GetStock();
  Card& first = CardNamed("ACE SPADES");
  Card& second = CardNamed("KING DIAMONDS");
  // Drops whatever was logged before, so that the list below holds the two attachments alone.
  events.clear();
  stock.AttachCard(second, true);
  // With true a card takes the next free order, with false it keeps the one it has. Both cards end
  // up with order 0 here, which shows that the list of attached cards follows the order of arrival
  // and not Order().
  stock.AttachCard(first, false);
  EXPECT_EQ(second.Order(), 0);
  EXPECT_EQ(first.Order(), 0) << "kept the order it had in the deck";
  EXPECT_THAT(Names(stock.GetAllAttachedCards()), ElementsAre("KING DIAMONDS", "ACE SPADES"));
  EXPECT_THAT(events,
              ElementsAre("Stock:attached", "Stock:movement-done", "Stock:attached", "Stock:movement-done"));
}

TEST_F(TableSpotTest, ReattachingLaysTheSpotOutAfreshAndGlidesThere) {
  Pile& pile = PileAt(3);
  Lay(pile, {"TWO SPADES", "THREE SPADES", "NINE HEARTS", "EIGHT CLUBS"}, 2);
  // A card taken out of the middle leaves a gap and an order out of step.
  pile.DettachCard(CardNamed("THREE SPADES"));
  GetStock().AttachCard(CardNamed("THREE SPADES"), true);
  // The three cards left have orders 0, 2 and 3 until this call renumbers them 0, 1 and 2. The new
  // orders hold at once, the new places only after the glide.
  pile.ReattachAllCards();
  const std::vector<Card*> cards = pile.GetAllAttachedCards();
  ASSERT_EQ(Names(cards), (std::vector<std::string>{"TWO SPADES", "NINE HEARTS", "EIGHT CLUBS"}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cards[i]->Order(), i);
  const glm::vec3 origin = pile.GetTransform().Position();
  Frames(12);
  EXPECT_EQ(cards[1]->GetTransform().Position(), origin + glm::vec3(0, -0.3f, -0.025f));
  // A card lies 0.3 below a face-down card but 1.0 below a face-up one. The third card follows one
  // of each, which gives 0.3 + 1.0 = 1.3.
  EXPECT_EQ(cards[2]->GetTransform().Position(), origin + glm::vec3(0, -1.3f, -0.05f));
}

TEST_F(TableSpotTest, AFaceDownCardIsSentAsAMagicWandMoveAfterAWait) {
  RecordEverything();
  Pile& pile = PileAt(4);
  Lay(pile, {"TWO SPADES", "ACE CLUBS", "THREE SPADES", "NINE HEARTS"}, 3);
  Card& ace = CardNamed("ACE CLUBS");
  bool ended = false;
  FoundationAt(0).SendFaceDownCardToMe(ace, [&ended] { ended = true; });
  // Stops one frame short of the 2.5 second wait, when the card must still lie face down in its
  // pile. The next frame ends the wait and twelve more cover the flight.
  Seconds(2.5 - 1.0 / 60);
  EXPECT_EQ(ace.GetTableSpot(), &pile);
  EXPECT_FALSE(ace.IsFacedUp());
  Frames(1);
  Frames(12);
  EXPECT_EQ(ace.GetTableSpot(), &FoundationAt(0));
  EXPECT_TRUE(ace.IsFacedUp());
  EXPECT_TRUE(ended);
  // The move is recorded by the pile the card leaves, together with the order it had there: second
  // from the bottom, so 1.
  const std::vector<PlayerMovement>& saved = MovementsOf(pile).saved;
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].playerMovementType, PlayerMovementType::MAGIC_WAND);
  EXPECT_EQ(saved[0].oldCardOrder, 1);
  // The gap is closed.
  const std::vector<Card*> left = pile.GetAllAttachedCards();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(left[i]->Order(), i);
  // The cards above the gap need their own glide after the ace has landed. THREE SPADES then lies
  // directly on the face-down TWO SPADES, hence 0.3 below the pile.
  Frames(12);
  EXPECT_FLOAT_EQ(CardNamed("THREE SPADES").GetTransform().Position().y,
                  pile.GetTransform().Position().y - 0.3f);
}

TEST_F(TableSpotTest, SelectingShowsTheSelectorWhereTheNextCardWouldLie) {
  Lay(PileAt(0), {"TWO SPADES", "NINE HEARTS"}, 1);
  // The selector belongs to the game's animation object and not to the pile, so selecting has to
  // move it as well as show it.
  engine::SpriteRenderer& selector = *table.gameAnimation->tableSpotSelector;
  PileAt(0).OnSelect();
  EXPECT_TRUE(selector.Object().ActiveSelf());
  EXPECT_EQ(selector.GetTransform().Position(), PileAt(0).GetAttachingCardPosition());
  PileAt(0).OnDeselect();
  EXPECT_FALSE(selector.Object().ActiveSelf());
}

TEST_F(TableSpotTest, EverySpotHasATriggerDropColliderThatTheDropRayFinds) {
  // Goes from world to screen and back along a ray, the way a pointer would reach the table. The
  // mask limits the hits to the spots' layer, so cards can't get in the way, and a miss gives
  // null.
  auto spotUnder = [this](glm::vec3 world) -> const engine::SceneObject* {
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(camera->WorldToScreenPoint(world)));
    auto hit = runtime.Physics().Raycast(ray, scene::TableLayout::TABLE_SPOT_LAYER_MASK);
    return hit ? hit->object : nullptr;
  };
  for (TableSpot* spot : table.tableSpots->GetAllTableSpots()) {
    const engine::BoxCollider* collider = spot->Object().Get<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr) << spot->Object().Name();
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_EQ(spotUnder(spot->GetTransform().Position()), &spot->Object()) << spot->Object().Name();
  }
  // A pile's collider covers its column down to the tool panel, not just its first card.
  const glm::vec3 pile = PileAt(6).GetTransform().Position();
  EXPECT_EQ(spotUnder({pile.x, -11.5f, 0}), &PileAt(6).Object());
  EXPECT_EQ(spotUnder({pile.x + 0.8f, 0, 0}), &PileAt(6).Object());
  // Together with the hit at -11.5 this pins the lower edge of the pile's collider between the two
  // heights.
  EXPECT_EQ(spotUnder({pile.x, -12.2f, 0}), nullptr);
  const glm::vec2 stockSize = GetStock().Object().Get<engine::BoxCollider>()->Size();
  EXPECT_EQ(stockSize, scene::TableLayout::CARD_SIZE);
}

}  // namespace
}  // namespace game::testing
