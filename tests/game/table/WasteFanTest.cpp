/*
 * Checks where the waste puts its cards and how the fan moves as cards come and go. The expected
 * places are written as slots, counted from 0 at the waste spot and 0.6 apart, with the hidden
 * cards all in slot 0. Layout tests read the positions straight after laying cards, while the move
 * tests run a set number of frames to see when cards land and when the fan has settled.
 * Waste::WasteEnable() is shared by the whole class and is off while the fan slides after a card
 * has left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/table/StockWasteFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAreArray;

class WasteFanTest : public StockWasteFixture {
 protected:
  // Checks every waste card against its slot, bottom first; the depth follows the order.
  void ExpectFan(const std::vector<int>& slots, float step) {
    const std::vector<Card*> cards = GetWaste().GetAllAttachedCards();
    // The loop indexes `slots` by card, so the two sizes have to agree first.
    ASSERT_EQ(cards.size(), slots.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
      SCOPED_TRACE("card " + std::to_string(i));
      const glm::vec3 position = cards[i]->GetTransform().Position();
      EXPECT_NEAR(position.x, WastePosition().x + step * static_cast<float>(slots[i]), 1e-5f);
      EXPECT_FLOAT_EQ(position.y, WastePosition().y);
      EXPECT_NEAR(position.z, -0.025f * static_cast<float>(i), 1e-5f);
    }
  }

  // The waste's fan for each card count, bottom first.
  static const std::vector<int>& SlotsFor(int count) {
    // The index is the number of cards, so only 0 to 6 are valid. From three cards on, the top
    // three take slots 0, 1 and 2 and every older one stays in slot 0.
    static const std::vector<std::vector<int>> slots = {
        {}, {0}, {0, 1}, {0, 1, 2}, {0, 0, 1, 2}, {0, 0, 0, 1, 2}, {0, 0, 0, 0, 1, 2}};
    return slots[static_cast<std::size_t>(count)];
  }
};

TEST_F(WasteFanTest, OnlyTheTopThreeCardsFanOutTowardsTheMiddleOfTheTable) {
  for (const bool rightHanded : {true, false}) {
    PlayOnSide(rightHanded);
    const float step = rightHanded ? -0.6f : 0.6f;
    for (int count = 0; count <= 6; ++count) {
      SCOPED_TRACE((rightHanded ? "right-handed, " : "left-handed, ") + std::to_string(count) + " cards");
      // Each round lays the same cards again, starting from the same index, so the table is
      // cleared first.
      table.deck->Clear();
      LayWaste(count);
      ExpectFan(SlotsFor(count), step);
      const glm::vec3 next = GetWaste().GetAttachingCardPosition();
      // The next card never goes past slot 2: with one card it gets slot 1, with two or more slot
      // 2, as the older cards then move up to make room.
      EXPECT_NEAR(next.x, WastePosition().x + step * static_cast<float>(std::min(count, 2)), 1e-5f);
      EXPECT_FLOAT_EQ(next.y, WastePosition().y);
    }
  }
}

// No frame runs between the switch and the checks, so cards and spot must jump over together. The
// two sides mirror around x = 0, which is why the waste's x only changes its sign.
TEST_F(WasteFanTest, SwitchingSidesMirrorsTheFanAtOnce) {
  LayStock(3);
  LayWaste(5);
  const float rightHandedX = WastePosition().x;
  PlayOnSide(false);
  EXPECT_FLOAT_EQ(WastePosition().x, -rightHandedX);
  ExpectFan(SlotsFor(5), 0.6f);
  EXPECT_LT(GetStock().GetTransform().Position().x, WastePosition().x) << "the fan opens away from the stock";
  PlayOnSide(true);
  EXPECT_FLOAT_EQ(WastePosition().x, rightHandedX);
  ExpectFan(SlotsFor(5), -0.6f);
  EXPECT_GT(GetStock().GetTransform().Position().x, WastePosition().x);
}

// The position is taken from the card one order below, without the limit at slot 2. For order 3
// that card lies 1.2 left of the waste at depth -0.05, so the answer is 1.8 left at -0.075.
TEST_F(WasteFanTest, ACardBroughtBesideAnotherLiesOneSlotOnAndOneStepNearer) {
  const glm::vec3 empty = GetWaste().GetCardPosition(0);
  EXPECT_EQ(empty, WastePosition() + glm::vec3(0.0f, 0.0f, -0.025f));
  const std::vector<Card*> cards = LayWaste(3);
  for (int order = 1; order <= 3; ++order) {
    SCOPED_TRACE(order);
    const glm::vec3 beside = cards[static_cast<std::size_t>(order - 1)]->GetTransform().Position();
    const glm::vec3 position = GetWaste().GetCardPosition(order);
    EXPECT_NEAR(position.x, beside.x - 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(position.y, beside.y);
    EXPECT_NEAR(position.z, beside.z - 0.025f, 1e-5f);
  }
}

TEST_F(WasteFanTest, ADraggedCardLetGoGoesBackToItsOwnSlot) {
  for (int count = 1; count <= 5; ++count) {
    SCOPED_TRACE(std::to_string(count) + " cards");
    table.deck->Clear();
    Card& top = *LayWaste(count).back();
    // The slot has to be noted before the card is detached and moved away, since it is what the
    // return is measured against.
    const glm::vec3 slot = top.GetTransform().Position();
    GetWaste().DettachCard(top);
    top.GetTransform().SetPosition({0.0f, 0.0f, -1.0f});
    top.GoBackToItsTableSpot();
    Frames(12);
    EXPECT_EQ(top.GetTableSpot(), &GetWaste());
    EXPECT_NEAR(top.GetTransform().Position().x, slot.x, 1e-5f);
    EXPECT_NEAR(top.GetTransform().Position().z, slot.z, 1e-5f);
  }
}

// Nothing slides while the cards on the waste and those coming or leaving add up to three or
// fewer. Beyond that, arrivals push up to two of the top cards. After departures up to two slide
// out, but never the bottom card, which stays in slot 0: with 2 left after 3 have gone, only the
// top one moves.
TEST_F(WasteFanTest, TheFanSlidesOnlyOnceMoreThanThreeCardsAreInvolved) {
  struct Case {
    int onWaste;
    int changedCards;
    bool isInput;
    // Counted from the top of the waste: 0 is its top card.
    std::vector<int> fromTop;
  } const cases[] = {
      // Arrivals: the waste holds `onWaste` cards before they come.
      {0, 1, true, {}},
      {2, 1, true, {}},
      {3, 1, true, {0, 1}},
      {6, 1, true, {0, 1}},
      {0, 3, true, {}},
      {1, 3, true, {0}},
      {2, 2, true, {0, 1}},
      {4, 3, true, {0, 1}},
      // Departures: the waste holds the `onWaste` cards that stay.
      {2, 1, false, {}},
      {3, 1, false, {0, 1}},
      {5, 1, false, {0, 1}},
      {1, 3, false, {}},
      {2, 3, false, {0}},
      {3, 3, false, {0, 1}},
      {4, 3, false, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.changedCards) + (c.isInput ? " arriving on " : " having left ") +
                 std::to_string(c.onWaste));
    table.deck->Clear();
    const std::vector<Card*> waste = LayWaste(c.onWaste);
    std::vector<std::string> expected;
    // `waste` runs from the bottom up, so 0 from the top is its last element.
    for (int fromTop : c.fromTop) expected.push_back(waste[waste.size() - 1 - fromTop]->ToString());
    EXPECT_THAT(Names(GetWaste().GetReorganizingCards(c.changedCards, c.isInput)),
                ElementsAreArray(expected));
  }
}

// Here `onWaste` includes the card that is about to leave, so the fan slides from four cards on,
// when a hidden card has to come out.
struct LeavingCase {
  const char* name;
  int onWaste;
  bool fanSlides;
};

class WasteLeavingTest : public WasteFanTest, public ::testing::WithParamInterface<LeavingCase> {};

// The card lands after 12 frames and the fan needs 12 more. If nothing slides, both saves of Pile1
// are there after the first 12. If the fan slides, there is one save and the waste is off through
// frame 23, and frame 24 brings the second save and turns it on again.
TEST_P(WasteLeavingTest, TheHiddenCardSlidesOutAndTheNewSpotSavesAgainOnceItIsOut) {
  const LeavingCase& c = GetParam();
  Card& leaving = *LayWaste(c.onWaste).back();
  GetWaste().DettachCard(leaving);
  // Detaching may log events of its own, and only those of the move itself are to be counted.
  events.clear();
  PileAt(0).SendCardToMe(leaving, PlayerMovementType::DRAG_AND_DROP, &GetWaste(), 0.0f, nullptr);
  Frames(12);
  ASSERT_EQ(leaving.GetTableSpot(), &PileAt(0));
  ASSERT_EQ(MovementsOf(GetWaste()).saved.size(), 1u);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Pile1:save"), c.fanSlides ? 1 : 2);
  EXPECT_EQ(Waste::WasteEnable(), !c.fanSlides);
  Frames(11);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Pile1:save"), c.fanSlides ? 1 : 2);
  Frames(1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Pile1:save"), 2);
  EXPECT_TRUE(Waste::WasteEnable());
  ExpectFan(SlotsFor(c.onWaste - 1), -0.6f);
}

INSTANTIATE_TEST_SUITE_P(Moves, WasteLeavingTest,
                         ::testing::Values(LeavingCase{"OffAWasteOfOne", 1, false},
                                           LeavingCase{"OffAWasteOfThree", 3, false},
                                           LeavingCase{"OffAWasteOfFour", 4, true},
                                           LeavingCase{"OffAWasteOfSix", 6, true}),
                         [](const ::testing::TestParamInfo<LeavingCase>& info) { return info.param.name; });

// Here the fan makes room during the card's flight, so twelve frames settle both, unlike a card
// leaving, where the slide comes after the landing.
TEST_F(WasteFanTest, AnUndoneMoveLandsOnTheNewTopSlotWhileTheFanMakesRoom) {
  for (int onWaste = 0; onWaste <= 4; ++onWaste) {
    SCOPED_TRACE(std::to_string(onWaste) + " cards on the waste");
    table.deck->Clear();
    LayWaste(onWaste);
    Lay(PileAt(0), {"KING SPADES"}, 0);
    Card& returning = CardNamed("KING SPADES");
    GetWaste().SendCardToMe(returning, PlayerMovementType::UNDO, &PileAt(0), 0.0f, nullptr);
    Frames(12);
    ASSERT_EQ(returning.GetTableSpot(), &GetWaste());
    EXPECT_TRUE(Waste::WasteEnable());
    ExpectFan(SlotsFor(onWaste + 1), -0.6f);
  }
}

}  // namespace
}  // namespace game::testing
