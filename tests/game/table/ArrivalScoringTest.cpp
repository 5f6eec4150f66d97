/*
 * Sends one card from spot to spot and checks which score, sound and move-count events follow.
 * Each case names the two spots, the kind of movement and the exact events expected. The test lays
 * and detaches the card, empties the log, sends the card, lets the arrival finish, then compares
 * the filtered log with the case. The move rules are not asked, so the same ace serves every pair
 * of spots.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAreArray;

// Where a card arrives from decides what is scored and sounded, and by which spot.
struct ArrivalCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores, and must
  // differ from case to case.
  const char* name;
  const char* from;
  const char* to;
  PlayerMovementType type;
  // In the order they must happen, not just as a set.
  std::vector<std::string> expected;
};

class ArrivalScoringTest : public TableFixture, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(ArrivalScoringTest, CountsOnceAndScoresAndSoundsOnTheRightSpot) {
  const ArrivalCase& c = GetParam();
  // Must come before the move, as it puts in the callbacks and handlers that write the log.
  RecordEverything();
  TableSpot& from = *table.tableSpots->GetTableSpotByName(c.from);
  TableSpot& to = *table.tableSpots->GetTableSpotByName(c.to);
  Lay(from, {"ACE HEARTS"}, 0);
  Card& ace = CardNamed("ACE HEARTS");
  // The card leaves its spot first, as it does when picked up; the origin is handed to
  // SendCardToMe separately.
  from.DettachCard(ace);
  // Laying and detaching may log events too, and only those of the arrival are to be compared.
  events.clear();
  to.SendCardToMe(ace, c.type, &from, 0.0f, nullptr);
  // Half a second of frames, in which the card has to arrive; the checks below read the finished
  // move.
  Frames(30);

  std::vector<std::string> counted;
  for (const std::string& event : events) {
    // Attaching, saving, movement-done and the other card sounds are left out, so a change in
    // those does not break these cases.
    const bool relevant = event.find(":score:") != std::string::npos ||
                          event.find("move-counted") != std::string::npos ||
                          event == "sound:card-to-foundation";
    if (relevant) counted.push_back(event);
  }
  // The whole list has to match, so a move counted twice or a score on the origin spot fails as
  // well.
  EXPECT_THAT(counted, ElementsAreArray(c.expected));
  EXPECT_EQ(ace.GetTableSpot(), &to);
}

// The target spot does the counting and scoring in every case. Pile to pile and foundation to
// foundation count as moves but score nothing. The magic wand is the special one: onto a
// foundation it brings neither score nor sound, yet from the waste to a pile it scores like a
// drag.
INSTANTIATE_TEST_SUITE_P(
    Moves, ArrivalScoringTest,
    ::testing::Values(
        ArrivalCase{"WasteToPile",
                    "Waste",
                    "Pile2",
                    PlayerMovementType::DRAG_AND_DROP,
                    {"Pile2:move-counted", "Pile2:score:OnPutWasteCardOnTable"}},
        ArrivalCase{"FoundationToPile",
                    "Foundation1",
                    "Pile2",
                    PlayerMovementType::DRAG_AND_DROP,
                    {"Pile2:move-counted", "Pile2:score:OnRemoveCardFromFoundation"}},
        ArrivalCase{"PileToPile", "Pile1", "Pile2", PlayerMovementType::SINGLE_TAP, {"Pile2:move-counted"}},
        ArrivalCase{"PileToFoundation",
                    "Pile1",
                    "Foundation3",
                    PlayerMovementType::SINGLE_TAP,
                    {"Foundation3:move-counted", "sound:card-to-foundation",
                     "Foundation3:score:OnMoveCardToFoundation"}},
        ArrivalCase{"WasteToFoundation",
                    "Waste",
                    "Foundation3",
                    PlayerMovementType::DRAG_AND_DROP,
                    {"Foundation3:move-counted", "sound:card-to-foundation",
                     "Foundation3:score:OnMoveCardToFoundation"}},
        ArrivalCase{"AutoCompleteToFoundation",
                    "Pile7",
                    "Foundation4",
                    PlayerMovementType::AUTO_COMPLETE,
                    {"Foundation4:move-counted", "sound:card-to-foundation",
                     "Foundation4:score:OnMoveCardToFoundation"}},
        ArrivalCase{"FoundationToFoundation",
                    "Foundation1",
                    "Foundation2",
                    PlayerMovementType::DRAG_AND_DROP,
                    {"Foundation2:move-counted"}},
        ArrivalCase{"MagicWandToFoundation",
                    "Pile1",
                    "Foundation3",
                    PlayerMovementType::MAGIC_WAND,
                    {"Foundation3:move-counted"}},
        ArrivalCase{"MagicWandFromWasteToPile",
                    "Waste",
                    "Pile2",
                    PlayerMovementType::MAGIC_WAND,
                    {"Pile2:move-counted", "Pile2:score:OnPutWasteCardOnTable"}}),
    [](const ::testing::TestParamInfo<ArrivalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
