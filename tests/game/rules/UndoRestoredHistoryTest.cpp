/*
 * Checks that a movement history written to the preferences and read back by a second
 * PlayerMovementHandler undoes moves just as the first one would. The tests make moves that the
 * fixture's own history records, store that history, and restore it through ResumedHistory(),
 * which works on the same scene, deck and spots. Described() turns records into text so that two
 * histories can be compared, and Warnings() picks out of the captured log what a restore or an
 * undo turned down. Since both histories share one table, the restored one is undone against the
 * cards as the last move left them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/settings/Preferences.h"
#include "tests/game/rules/UndoTest.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class UndoRestoredHistoryTest : public UndoTest {
 protected:
  // Lines captured before this point would otherwise be counted by Warnings().
  UndoRestoredHistoryTest() { engine::Log::ClearCaptured(); }

  // A history component of its own, as a new run of the app would have, reading what this run stored.
  PlayerMovementHandler& ResumedHistory() {
    // The component is made on first use and kept, so later calls within a test reach the
    // movements an earlier call restored.
    if (resumed == nullptr) {
      resumed = &runtime.GetScene().CreateObject("ResumedHistory").AddComponent<PlayerMovementHandler>();
      resumed->gameAnimation = table.gameAnimation;
    }
    return *resumed;
  }

  // Everything a record holds, its live references included.
  static std::string Described(const PlayerMovement& movement) {
    // A tap that sent the king of clubs from Pile3 to Foundation2 reads "2 Pile3/Pile3 >
    // Foundation2/Foundation2 order 0: KING CLUBS / KING CLUBS". The stored name stands before
    // each slash and the live object after it. A null spot shows as a dash, so a name that found
    // no object makes the text differ.
    std::string line = std::to_string(static_cast<int>(movement.playerMovementType));
    const auto spot = [](const TableSpot* s) { return s != nullptr ? s->Object().Name() : std::string("-"); };
    line += " " + movement.oldTableSpotName + "/" + spot(movement.GetOldTableSpot());
    line += " > " + movement.newTableSpotName + "/" + spot(movement.GetNewTableSpot());
    line += movement.needsFlip ? " flip" : "";
    line += " order " + std::to_string(movement.oldCardOrder) + ":";
    for (const std::string& name : movement.carsdName) line += " " + name;
    line += " /";
    for (const Card* card : movement.GetCards()) line += " " + card->ToString();
    return line;
  }

  static std::vector<std::string> Described(const std::vector<PlayerMovement>& movements) {
    std::vector<std::string> lines;
    for (const PlayerMovement& movement : movements) lines.push_back(Described(movement));
    return lines;
  }

  static std::vector<std::string> Warnings() {
    std::vector<std::string> warnings;
    // Lines of any other level are passed over, so an empty result says nothing about them.
    for (const engine::Log::Line& line : engine::Log::Captured()) {
      if (line.level == engine::Log::Level::WARNING) warnings.push_back(line.text);
    }
    return warnings;
  }

  // The kind goes into the record as a plain int, which lets a test store one that has no
  // enumerator, such as 9. The flag after it stays false.
  static PlayerMovementRecord Record(PlayerMovementType type, std::vector<std::string> cards,
                                     std::string from, std::string to, int oldCardOrder = 0) {
    return {std::move(cards), std::move(from), std::move(to), static_cast<int>(type), false, oldCardOrder};
  }

 private:
  PlayerMovementHandler* resumed = nullptr;
};

TEST_F(UndoRestoredHistoryTest, TheResumedHistoryUndoesExactlyLikeTheOneBeforeTheAppWasClosed) {
  // The cards are chosen to form one chain: the queen of clubs comes off the stock and goes onto
  // the king of hearts, then the jack of diamonds goes onto the queen.
  Lay(GetStock(), {"SIX HEARTS", "QUEEN CLUBS"}, 2);
  Lay(PileAt(0), {"TWO SPADES", "KING HEARTS"}, 1);
  Lay(PileAt(1), {"THREE DIAMONDS", "FOUR CLUBS", "JACK DIAMONDS"}, 2);
  Lay(PileAt(2), {"ACE DIAMONDS", "FIVE SPADES", "NINE CLUBS"}, 2);
  // This has to come before the first snapshot, because the cards it attaches to FoundationAt(3)
  // show up in TableState() too.
  PutAwayTheOtherCards();
  std::vector<std::vector<std::string>> states = {TableState()};

  GetStock().OnBuyCard();
  SettleDown();
  states.push_back(TableState());
  Drop("QUEEN CLUBS", GetWaste(), PileAt(0));
  states.push_back(TableState());
  // A tip moves no card, so no snapshot is pushed for it. The undo loop below has to step over
  // this record, or every earlier state would be met one undo too late.
  History().SaveMovement(PlayerMovement::OfKind(PlayerMovementType::TIP));
  Drop("JACK DIAMONDS", PileAt(1), PileAt(0));
  states.push_back(TableState());
  // The ace is the bottom card of its pile, so its undo has to slip it back under the cards above
  // it and not merely on top.
  FoundationAt(0).SendFaceDownCardToMe(CardNamed("ACE DIAMONDS"), nullptr);
  // The wand waits before its card moves, so the one second of SettleDown() would not be enough.
  Seconds(3.0);
  states.push_back(TableState());
  for (int tap = 0; tap < 2; ++tap) {
    GetStock().OnBuyCard();
    SettleDown();
    states.push_back(TableState());
  }
  // The first tap drew the six of hearts, the last card of the stock, so the second had to recycle
  // the waste. This makes the recycle the first thing the restored history undoes.
  ASSERT_EQ(History().GetAllMovements().back().playerMovementType, PlayerMovementType::REPLENISH);

  const std::vector<std::string> live = Described(History().GetAllMovements());
  History().StoreHistory();
  // Both the returned list and the one the component keeps are compared, since the undo loop
  // relies on the latter.
  EXPECT_EQ(Described(ResumedHistory().GetAllMovementsFromPreferences(*table.deck, *table.tableSpots)), live);
  EXPECT_EQ(Described(ResumedHistory().GetAllMovements()), live);
  EXPECT_THAT(Warnings(), IsEmpty());

  // The newest snapshot is the table as it stands now, so it is dropped. The six that remain are
  // met from the back, one for each of the six moves.
  states.pop_back();
  while (!states.empty()) {
    ResumedHistory().UndoMovement([this] { ++undoEnds; });
    ResumedHistory().SaveMovement(PlayerMovement::OfKind(PlayerMovementType::UNDO));
    SettleDown();
    EXPECT_EQ(TableState(), states.back()) << "undo " << undoEnds;
    states.pop_back();
  }
  // The tip and the UNDO records saved on the way are not offered as something to undo.
  EXPECT_EQ(ResumedHistory().GetLastMovementToUndo(), nullptr);
  EXPECT_EQ(undoEnds, 6);
  EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(UndoRestoredHistoryTest, AStoredRecordThatNoLongerMatchesIsLeftOutWithOneLine) {
  using Type = PlayerMovementType;
  // Each row is meant to fail for the one reason it names. Names must match exactly, so
  // "foundation1" in lower case finds no spot.
  struct Case {
    const char* name;
    PlayerMovementRecord damaged;
    const char* reason;
  } const cases[] = {
      {"an unknown card", Record(Type::DRAG_AND_DROP, {"ACE SPADE"}, "Pile1", "Pile2"),
       "no card is named \"ACE SPADE\""},
      {"an unknown old spot", Record(Type::SINGLE_TAP, {"ACE SPADES"}, "Pile8", "Foundation1"),
       "no spot is named \"Pile8\""},
      {"an unknown new spot", Record(Type::SINGLE_TAP, {"ACE SPADES"}, "Pile1", "foundation1"),
       "no spot is named \"foundation1\""},
      {"kind 0", Record(static_cast<Type>(0), {"ACE SPADES"}, "Pile1", "Pile2"), "kind 0"},
      {"a kind from a later version", Record(static_cast<Type>(9), {}, "", ""), "kind 9"},
      {"a card that went nowhere", Record(Type::NONE, {"ACE SPADES"}, "Pile1", "Pile2"), "kind -1"},
      {"a move without cards", Record(Type::DRAG_AND_DROP, {}, "Pile1", "Pile2"), "names no card"},
      {"a move without its spot", Record(Type::DRAG_AND_DROP, {"ACE SPADES"}, "Pile1", ""), "lacks the spot"},
      {"a move onto its own spot", Record(Type::DRAG_AND_DROP, {"ACE SPADES"}, "Pile1", "Pile1"),
       "same spot"},
      {"a card twice", Record(Type::DRAG_AND_DROP, {"TWO SPADES", "TWO SPADES"}, "Pile1", "Pile2"), "twice"},
      {"a wand card from a foundation", Record(Type::MAGIC_WAND, {"ACE SPADES"}, "Foundation1", "Pile2", 1),
       "from a pile"},
      {"a wand card from before the pile",
       Record(Type::MAGIC_WAND, {"ACE SPADES"}, "Pile1", "Foundation1", -1), "no place"},
      {"a wand moving two cards",
       Record(Type::MAGIC_WAND, {"ACE SPADES", "TWO SPADES"}, "Pile1", "Foundation1"), "exactly one card"},
      {"a draw from a pile", Record(Type::STOCK, {"ACE SPADES"}, "Pile1", "Waste"), "from the stock"},
      {"a recycle the wrong way", Record(Type::REPLENISH, {"ACE SPADES"}, "Stock", "Waste"),
       "from the waste"},
  };
  // Two sound records enclose the damaged one, to show that a bad record costs only itself.
  // Counted from 1, the damaged one is movement 2 in the warning.
  const PlayerMovementRecord tip = Record(Type::TIP, {}, "", "");
  const PlayerMovementRecord tap = Record(Type::SINGLE_TAP, {"KING CLUBS"}, "Pile3", "Foundation2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Preferences::SavePlayerMovements({tip, c.damaged, tap});
    engine::Log::ClearCaptured();
    // One component serves all rows, so the exact list below also shows that a restore replaces
    // the earlier movements. If it appended them, the second row would find four.
    const std::vector<PlayerMovement>& restored =
        ResumedHistory().GetAllMovementsFromPreferences(*table.deck, *table.tableSpots);
    EXPECT_THAT(Described(restored),
                ElementsAre("3 /- > /- order 0: /",
                            "2 Pile3/Pile3 > Foundation2/Foundation2 order 0: KING CLUBS / KING CLUBS"));
    EXPECT_THAT(Warnings(), ElementsAre(AllOf(HasSubstr("movement 2"), HasSubstr(c.reason))));

    engine::Log::ClearCaptured();
    // This reader goes through the same three stored records, so it warns once again. The tip is
    // counted in its result as well.
    const std::vector<PlayerMovement>& undoable =
        ResumedHistory().GetAllMovementsPossibleToUndoFromPreferences(*table.deck, *table.tableSpots);
    EXPECT_EQ(undoable.size(), 2u);
    EXPECT_EQ(Warnings().size(), 1u);
  }
}

TEST_F(UndoRestoredHistoryTest, AnUndoLeavesAloneCardsThatAMissingRecordLeftOnTopOfThem) {
  Lay(PileAt(0), {"KING SPADES"}, 0);
  Lay(PileAt(1), {"SEVEN CLUBS", "QUEEN HEARTS"}, 1);
  Lay(PileAt(2), {"EIGHT CLUBS", "JACK SPADES"}, 1);
  Drop("QUEEN HEARTS", PileAt(1), PileAt(0));
  Drop("JACK SPADES", PileAt(2), PileAt(0));
  // The newer record is damaged in the store: the resumed history no longer knows the jack moved.
  History().StoreHistory();
  std::vector<PlayerMovementRecord> stored = Preferences::GetPlayerMovements();
  ASSERT_EQ(stored.size(), 2u);
  // No card bears this name, so the restore drops the jack's move and keeps only the older one of
  // the queen.
  stored[1].carsdName = {"JACK SPADE"};
  Preferences::SavePlayerMovements(stored);
  ASSERT_EQ(ResumedHistory().GetAllMovementsFromPreferences(*table.deck, *table.tableSpots).size(), 1u);
  engine::Log::ClearCaptured();
  const std::vector<std::string> before = TableState();

  // The one record left wants the queen back on PileAt(1), but the jack still lies on her. The
  // undo then moves nothing and warns, yet it still calls its end callback and uses up the record,
  // so the caller is not left waiting.
  ResumedHistory().UndoMovement([this] { ++undoEnds; });
  SettleDown();
  EXPECT_EQ(TableState(), before);
  EXPECT_EQ(undoEnds, 1);
  EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("not on top of Pile1")));
  EXPECT_THAT(ResumedHistory().GetAllMovements(), IsEmpty());
}

}  // namespace
}  // namespace game::testing
