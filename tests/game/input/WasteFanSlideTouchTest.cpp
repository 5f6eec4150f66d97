#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string_view>
#include <vector>

#include "game/input/CardInputHandler.h"
#include "game/rules/PlayerMovement.h"
#include "game/settings/SharedState.h"
#include "game/table/Waste.h"
#include "tests/game/input/CardInputFixture.h"

namespace game::testing {
namespace {

enum class Touched { WASTE_CARD_DRAGGED, WASTE_CARD_TAPPED, STOCK };

struct FanSlideCase {
  const char* description;
  Touched touched;
  bool emptyStock = false;
};

void PrintTo(const FanSlideCase& fanSlideCase, std::ostream* os) { *os << fanSlideCase.description; }

// The waste holds THREE CLUBS, FOUR DIAMONDS, EIGHT CLUBS and ACE HEARTS on top, laid out as a fan; with an
// empty stock, every other card lies under them. The ace is dragged to the first foundation, and once it
// lands the fan slides out to show three cards again: that is when the case's touch begins. EIGHT CLUBS,
// then on top, would go on NINE DIAMONDS of the third pile.
class WasteFanSlideTouchTest : public CardInputFixture, public ::testing::WithParamInterface<FanSlideCase> {
 protected:
  static constexpr int MOST_FRAMES_TO_LAND = 60;

  WasteFanSlideTouchTest() : ace(CardNamed("ACE HEARTS")), eightClubs(CardNamed("EIGHT CLUBS")) {
    const std::vector<std::string_view> fanTop = {"FOUR DIAMONDS", "EIGHT CLUBS", "ACE HEARTS"};
    if (GetParam().emptyStock) {
      for (Card* card : GetStock().GetAllAttachedCards()) {
        if (std::find(fanTop.begin(), fanTop.end(), card->Object().Name()) != fanTop.end()) continue;
        card->FlipUp();
        card->GetTransform().SetPosition(GetWaste().GetAttachingCardPosition());
        GetWaste().AttachCard(*card, true);
      }
    }
    Lay(GetWaste(), {fanTop[0], fanTop[1], fanTop[2]}, 0);
    GetWaste().ReorganizeCards();
  }

  void SendTheAceHomeAndCatchTheFanSliding() {
    Press(ScreenPointOf(ace));
    // Long enough for the table to take the next touch by the time the fan slides.
    WaitForNextTouch();
    DragCardOver(FoundationAt(0).GetAttachingCardPosition());
    Lift(FingerToCarryTo(FoundationAt(0).GetAttachingCardPosition()));
    for (int frame = 0; frame < MOST_FRAMES_TO_LAND && Waste::WasteEnable(); ++frame) Frames(1);
    ASSERT_FALSE(Waste::WasteEnable());
    ASSERT_EQ(ace.GetTableSpot(), &FoundationAt(0));
    ASSERT_FALSE(table.deck->AreThereDettachedCards());
  }

  void TouchDuringTheSlide(Touched touched) {
    const glm::vec2 stock = ScreenPointOf(GetStock().GetTransform().Position());
    switch (touched) {
      case Touched::WASTE_CARD_DRAGGED:
        Press(ScreenPointOf(eightClubs));
        EXPECT_FALSE(table.deck->AreThereDettachedCards());
        DragCardOver(nineDiamonds.GetTransform().Position());
        Lift(FingerToCarryTo(nineDiamonds.GetTransform().Position()));
        break;
      case Touched::WASTE_CARD_TAPPED:
        SharedState::Current().moveByTouching = true;
        Press(ScreenPointOf(eightClubs));
        EXPECT_FALSE(table.deck->AreThereDettachedCards());
        Lift(ScreenPointOf(eightClubs));
        break;
      case Touched::STOCK:
        Press(stock);
        Lift(stock);
        break;
    }
  }

  Card& ace;
  Card& eightClubs;
};

TEST_P(WasteFanSlideTouchTest, ATouchWhileTheFanSlidesMovesNothingAndTheFanSettlesOnItsSlots) {
  SendTheAceHomeAndCatchTheFanSliding();
  const std::vector<Card*> waste = GetWaste().GetAllAttachedCards();
  const std::vector<Card*> stock = GetStock().GetAllAttachedCards();

  TouchDuringTheSlide(GetParam().touched);
  WaitForLanding();

  EXPECT_TRUE(Waste::WasteEnable());
  EXPECT_EQ(GetWaste().GetAllAttachedCards(), waste);
  EXPECT_EQ(GetStock().GetAllAttachedCards(), stock);
  EXPECT_EQ(PileAt(2).GetAllAttachedCards(), std::vector<Card*>{&nineDiamonds});
  const int total = static_cast<int>(waste.size());
  for (int index = 0; index < total; ++index) {
    const glm::vec3 place = waste[static_cast<std::size_t>(index)]->GetTransform().Position();
    const glm::vec3 slot = GetWaste().GetFanPosition(index, total);
    EXPECT_NEAR(place.x, slot.x, 1e-3f) << index;
    EXPECT_NEAR(place.y, slot.y, 1e-3f) << index;
  }
  // The ace's move and nothing else.
  EXPECT_EQ(MovementsOf(GetWaste()).saved.size(), 1u);
  EXPECT_TRUE(MovementsOf(GetStock()).saved.empty());
  EXPECT_TRUE(MovementsOf(PileAt(2)).saved.empty());
}

const FanSlideCase kFanSlideCases[] = {
    {"the top waste card dragged to a pile that takes it", Touched::WASTE_CARD_DRAGGED},
    {"the top waste card tapped, with a pile that takes it", Touched::WASTE_CARD_TAPPED},
    // The stock's own gates hold a draw and a recycle back until the fan is still.
    {"a stock card", Touched::STOCK},
    {"the empty stock spot", Touched::STOCK, true},
};

INSTANTIATE_TEST_SUITE_P(Touches, WasteFanSlideTouchTest, ::testing::ValuesIn(kFanSlideCases));

}  // namespace
}  // namespace game::testing
