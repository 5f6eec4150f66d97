/*
 * Checks that undoing a draw or a recycle puts the stock and the waste back as they were, and that
 * the turning direction follows the player's side. The round trips share one pattern: PlacesOn
 * takes a snapshot by value, a real OnBuyCard changes the table, the undo animation runs, and
 * ExpectSamePlaces compares. The log has to be cleared between the two halves, because the forward
 * move writes to it as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/animation/GameAnimation.h"
#include "game/rules/PlayerMovement.h"
#include "tests/game/table/StockWasteFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Where a card lies and how, to compare a spot before and after a round trip.
struct CardPlace {
  std::string name;
  int order;
  bool faceUp;
  glm::vec3 position;
};

void ExpectSamePlaces(const std::vector<CardPlace>& actual, const std::vector<CardPlace>& expected) {
  // A size mismatch ends only this helper, before the loop could index past the shorter list; the
  // calling test goes on. Cards are compared in sequence, so the same cards in another order fail.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(actual[i].name, expected[i].name);
    EXPECT_EQ(actual[i].order, expected[i].order);
    EXPECT_EQ(actual[i].faceUp, expected[i].faceUp);
    EXPECT_NEAR(actual[i].position.x, expected[i].position.x, 1e-5f);
    EXPECT_NEAR(actual[i].position.y, expected[i].position.y, 1e-5f);
    EXPECT_NEAR(actual[i].position.z, expected[i].position.z, 1e-5f);
  }
}

class StockAnimationTest : public StockWasteFixture {
 protected:
  static std::vector<CardPlace> PlacesOn(const TableSpot& spot) {
    std::vector<CardPlace> places;
    for (const Card* card : spot.GetAllAttachedCards())
      places.push_back({card->ToString(), card->Order(), card->IsFacedUp(), card->GetTransform().Position()});
    return places;
  }

  std::function<void()> Note(std::string event) {
    return [this, event] { events.push_back(event); };
  }
};

TEST_F(StockAnimationTest, AnUndoneDrawPutsTheStockAndTheFanBackAsTheyWere) {
  UseDrawMode(DrawMode::THREE);
  LayStock(5);
  LayWaste(2);
  const std::vector<CardPlace> stockBefore = PlacesOn(GetStock());
  const std::vector<CardPlace> wasteBefore = PlacesOn(GetWaste());
  GetStock().OnBuyCard();
  Frames(30);
  // The saved movement names the cards that were really drawn; at() throws if the draw recorded
  // nothing.
  const std::vector<Card*> drawn = MovementsOf(GetStock()).saved.at(0).GetCards();
  events.clear();

  // As the history undoes a draw: the drawn cards leave the waste, and the fan closes behind them.
  GetWaste().DetachCards(drawn);
  table.gameAnimation->UndoCardsBoughtFromStock(drawn, GetWaste(), GetStock(), Note("undo-end"));
  table.gameAnimation->ReorganizeWasteCards(
      GetWaste().MakeReorganizationParams(static_cast<int>(drawn.size()), false, Note("fan-end")));
  EXPECT_FALSE(Stock::StockEnable());
  // Three cards 0.02 s apart, each turning for 0.2 s.
  Frames(14);
  EXPECT_THAT(Notable(), ElementsAre("sound:flipping-card", "fan-end"));
  // The last of the three cards starts at 0.04 s and is down at 0.24 s, or 14.4 frames, so the
  // undo ends on frame 15, after the fan has closed. The stock stays shut until then.
  Frames(1);
  EXPECT_THAT(Notable(), ElementsAre("sound:flipping-card", "fan-end", "undo-end"));
  EXPECT_TRUE(Stock::StockEnable());
  ExpectSamePlaces(PlacesOn(GetStock()), stockBefore);
  ExpectSamePlaces(PlacesOn(GetWaste()), wasteBefore);
}

TEST_F(StockAnimationTest, AnUndoneRecycleLaysTheWasteOutAgainAsItWas) {
  for (const int onWaste : {1, 2, 3, 5}) {
    SCOPED_TRACE(std::to_string(onWaste) + " cards");
    table.deck->Clear();
    LayWaste(onWaste);
    LayTheRestAside();
    const std::vector<CardPlace> wasteBefore = PlacesOn(GetWaste());
    // Nothing was laid on the stock, so this press recycles the waste instead of drawing from it.
    GetStock().OnBuyCard();
    Frames(40);
    // Confirms that the recycle really emptied the waste; otherwise the comparison after the undo
    // would prove nothing.
    ASSERT_THAT(GetWaste().GetAllAttachedCards(), IsEmpty());
    events.clear();

    table.gameAnimation->SendCardsBackToWaste(GetStock().GetAllAttachedCards(), GetStock(), GetWaste(),
                                              Note("undo-end"));
    Frames(40);
    EXPECT_THAT(Notable(), ElementsAre("sound:replenish", "undo-end"));
    EXPECT_THAT(GetStock().GetAllAttachedCards(), IsEmpty());
    ExpectSamePlaces(PlacesOn(GetWaste()), wasteBefore);
  }
}

TEST_F(StockAnimationTest, AnEmptyGroupPlaysNothingAndLeavesTheStockOpen) {
  GameAnimation& animation = *table.gameAnimation;
  // None of the three calls its end action for an empty group, so a caller that relies on that
  // action has to check for cards first.
  animation.Replenish({}, GetWaste(), GetStock(), Note("end"));
  animation.UndoCardsBoughtFromStock({}, GetWaste(), GetStock(), Note("end"));
  animation.SendCardsBackToWaste({}, GetStock(), GetWaste(), Note("end"));
  Frames(30);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_TRUE(Stock::StockEnable());
}

TEST_F(StockAnimationTest, CardsTurnTheOtherWayOnTheOtherSide) {
  // The y angle, read in [0, 360), a few frames into a draw and into a recycle.
  auto midTurnAngles = [this](bool rightHanded) {
    table.deck->Clear();
    PlayOnSide(rightHanded);
    UseDrawMode(DrawMode::ONE);
    Card& drawn = *LayStock(1).back();
    Card& recycled = *LayWaste(1).back();
    LayTheRestAside();
    GetStock().OnBuyCard();
    Frames(5);
    const float drawAngle = drawn.GetTransform().EulerAngles().y;
    Frames(10);
    // The draw took the stock's only card, so the second press is a recycle. The ten frames before
    // it let the draw finish.
    GetStock().OnBuyCard();
    Frames(5);
    const float recycleAngle = recycled.GetTransform().EulerAngles().y;
    Frames(30);
    return std::vector<float>{drawAngle, recycleAngle};
  };
  const std::vector<float> right = midTurnAngles(true);
  const std::vector<float> left = midTurnAngles(false);
  for (std::size_t i = 0; i < right.size(); ++i) {
    SCOPED_TRACE(i == 0 ? "draw" : "recycle");
    // Keeps clear of 0 and 180 degrees, where both directions look alike. In between, the sides
    // mirror each other: 60 degrees on one would be 300 on the other.
    EXPECT_GT(right[i], 1.0f);
    EXPECT_LT(right[i], 179.0f);
    EXPECT_NEAR(left[i], 360.0f - right[i], 1e-2f);
  }
}

}  // namespace
}  // namespace game::testing
