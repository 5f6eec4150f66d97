/*
 * Pins down which movement the history offers for undo, how it counts and drops records, and when
 * its text reaches the preference store. Tests append records through SaveMovement, and the store
 * learns of them only when StoreHistory runs, so a test that compares both sides must store first.
 * Stored records are read back through Preferences and turned into text lines by the same helper
 * that handles the ones in memory. The table itself takes part where a test lays cards, and those
 * moves and undos need frames to play out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/PreferenceStore.h"
#include "game/rules/PlayerMovementHandler.h"
#include "game/scoring/GameScoreDatabase.h"
#include "game/scoring/GameScoreHandler.h"
#include "game/settings/JsonHelper.h"
#include "game/settings/Preferences.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Kind = PlayerMovementType;

// The scene's history on its own: records made by hand, nothing played on the table unless a test says so.
class PlayerMovementHistoryTest : public TableFixture {
 protected:
  PlayerMovementHandler& History() const { return *table.playerMovementHandler; }

  static std::string StoredText() {
    return engine::PreferenceStore::Current().GetString(Preferences::PLAYER_MOVEMENTS);
  }

  // A movement of the kind that carries cards, or the kind alone for tips and undos.
  PlayerMovement Made(Kind kind) const {
    // The kinds not named here, stock and auto-complete included, get the same two-card move from
    // Pile1 to Pile7 with the flip flag set. The cards need not lie there for the record to be
    // saved, but an undo that plays the move back needs a table laid to match.
    switch (kind) {
      case Kind::TIP:
      case Kind::UNDO:
        return PlayerMovement::OfKind(kind);
      case Kind::MAGIC_WAND:
        return PlayerMovement::OfMagicWand({&CardNamed("ACE HEARTS")}, &PileAt(3), &FoundationAt(1), 2);
      default:
        return PlayerMovement::OfCards({&CardNamed("FIVE CLUBS"), &CardNamed("FOUR HEARTS")}, &PileAt(0),
                                       &PileAt(6), kind, true);
    }
  }

  // One line per record, from the fields that get stored.
  template <class Record>
  static std::string Line(const Record& record) {
    // Works on both the movement in memory and the stored record because they share these field
    // names. A tip has neither spots nor cards, so its kind 3 gives "3 > order 0:".
    std::string line = std::to_string(static_cast<int>(record.playerMovementType)) + " " +
                       record.oldTableSpotName + ">" + record.newTableSpotName +
                       (record.needsFlip ? " flip" : "") + " order " + std::to_string(record.oldCardOrder) +
                       ":";
    for (const std::string& name : record.carsdName) line += " " + name;
    return line;
  }

  static std::vector<std::string> StoredRecords() {
    std::vector<std::string> lines;
    for (const PlayerMovementRecord& record : Preferences::GetPlayerMovements())
      lines.push_back(Line(record));
    return lines;
  }

  std::vector<std::string> HistoryInMemory() const {
    std::vector<std::string> lines;
    for (const PlayerMovement& movement : History().GetAllMovements()) lines.push_back(Line(movement));
    return lines;
  }
};

TEST_F(PlayerMovementHistoryTest, EverySpotOfTheSceneReportsToTheOneHistoryAndTheOneScoreKeeper) {
  for (const TableSpot* spot : table.tableSpots->GetAllTableSpots()) {
    SCOPED_TRACE(spot->Object().Name());
    EXPECT_EQ(spot->playerMovementHandler, &History());
    EXPECT_EQ(spot->gameScoreHandler, table.gameScoreHandler);
  }
  // A move through the table is recorded and scored there.
  Lay(PileAt(0), {"ACE CLUBS"}, 0);
  Card& ace = CardNamed("ACE CLUBS");
  // The card leaves its pile before the foundation takes it, and the old pile is handed over as
  // the place the card came from.
  PileAt(0).DettachCard(ace);
  FoundationAt(0).SendCardToMe(ace, Kind::SINGLE_TAP, &PileAt(0), 0.0f, nullptr);
  Seconds(1.0);
  EXPECT_EQ(table.gameScoreHandler->GetCurrentScore(),
            GameScoreDatabase::Load().GameScore.MoveCardToFoundationPoints);
  EXPECT_EQ(History().GetAllMovements().size(), 1u);
}

TEST_F(PlayerMovementHistoryTest, TheMovementToUndoIsTheNewestThatIsNeitherATipNorAnUndo) {
  struct Case {
    const char* name;
    std::vector<Kind> history;
    int expectedIndex;  // -1: none
  } const cases[] = {
      {"an empty history", {}, -1},
      {"tips and undos only", {Kind::TIP, Kind::UNDO, Kind::TIP}, -1},
      {"after a tip, another tip and an undo",
       {Kind::DRAG_AND_DROP, Kind::SINGLE_TAP, Kind::TIP, Kind::TIP, Kind::UNDO},
       1},
      {"the newest itself", {Kind::TIP, Kind::STOCK}, 1},
      {"every kind that carries cards counts",
       {Kind::STOCK, Kind::REPLENISH, Kind::MAGIC_WAND, Kind::TIP},
       2},
      {"auto-complete counts too", {Kind::UNDO, Kind::AUTO_COMPLETE, Kind::UNDO}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases start from no records, since expectedIndex counts from the first one saved here.
    History().ClearPlayerMovements();
    for (Kind kind : c.history) History().SaveMovement(Made(kind));
    PlayerMovement* last = History().GetLastMovementToUndo();
    if (c.expectedIndex < 0) {
      EXPECT_EQ(last, nullptr);
    } else {
      // Compares addresses, so the result must be the element inside the history and not an equal
      // copy. In the third case the search passes the undo at 4 and the tips at 3 and 2, and stops
      // at the tap at 1.
      EXPECT_EQ(last, &History().GetAllMovements()[static_cast<std::size_t>(c.expectedIndex)]);
    }
  }
}

TEST_F(PlayerMovementHistoryTest, AnUndoWithNothingToUndoChangesNothing) {
  History().SaveMovement(Made(Kind::TIP));
  History().SaveMovement(Made(Kind::UNDO));
  History().StoreHistory();
  const std::string stored = StoredText();
  bool ended = false;
  History().UndoMovement([&ended] { ended = true; });
  Frames(30);
  // With nothing to undo the end callback is not called at all, even after thirty frames, so a
  // caller cannot wait on it.
  EXPECT_FALSE(ended);
  // Without storing again, the text would match even if the undo had changed the records in
  // memory.
  History().StoreHistory();
  EXPECT_EQ(History().GetAllMovements().size(), 2u);
  EXPECT_EQ(StoredText(), stored);
}

// The history is stored with the snapshot of its table, never on its own: an append or an undo alone leaves
// the store as it was, and the store holds nothing waiting to be flushed by somebody else.
TEST_F(PlayerMovementHistoryTest, AppendsAndUndosReachTheStoreOnlyWhenTheHistoryIsStored) {
  Lay(PileAt(0), {"KING SPADES"}, 0);
  Lay(PileAt(6), {"QUEEN HEARTS"}, 0);
  History().SaveMovement(PlayerMovement::OfCards({&CardNamed("QUEEN HEARTS")}, &PileAt(6), &PileAt(0),
                                                 Kind::DRAG_AND_DROP, false));
  History().StoreHistory();
  // Empties the store's pending changes, so that HasPendingChanges below can only report what the
  // append and the undo did.
  ASSERT_TRUE(engine::PreferenceStore::Current().Flush());
  const std::string stored = StoredText();

  History().SaveMovement(Made(Kind::TIP));
  EXPECT_EQ(StoredText(), stored);
  History().UndoMovement(nullptr);
  Seconds(1.0);
  EXPECT_EQ(StoredText(), stored);
  EXPECT_FALSE(engine::PreferenceStore::Current().HasPendingChanges());

  History().StoreHistory();
  // The undo passed over the tip and removed the drag record. UndoMovement adds no undo record of
  // its own, so the tip is all that is left.
  EXPECT_THAT(StoredRecords(), ElementsAre("3 > order 0:"));
}

TEST_F(PlayerMovementHistoryTest, TheStoredHistoryEqualsTheOneInMemoryAfterEveryAppendAndUndo) {
  // The first step is the stored layout of a tip exactly as the store keeps it.
  History().SaveMovement(Made(Kind::TIP));
  History().StoreHistory();
  EXPECT_EQ(StoredText(),
            R"({"array":[{"carsdName":[],"oldTableSpotName":"","newTableSpotName":"","playerMovementType":3,)"
            R"("needsFlip":false,"oldCardOrder":0}]})");

  const Kind steps[] = {Kind::DRAG_AND_DROP, Kind::MAGIC_WAND, Kind::TIP, Kind::UNDO};
  for (Kind kind : steps) {
    History().SaveMovement(Made(kind));
    History().StoreHistory();
    EXPECT_EQ(StoredRecords(), HistoryInMemory()) << "after appending kind " << static_cast<int>(kind);
    // Joined from each record's own text, the history must still read byte for byte as the writer makes it.
    EXPECT_EQ(StoredText(), JsonHelper::arrayToJson(Preferences::GetPlayerMovements()));
  }
  // Kinds are stored as plain numbers, so these lines also fix the values of the four kinds used:
  // drag 1, tip 3, wand 4, undo 5. Spot names count from one while PileAt and FoundationAt count
  // from zero.
  EXPECT_THAT(StoredRecords(),
              ElementsAre("3 > order 0:", "1 Pile1>Pile7 flip order 0: FIVE CLUBS FOUR HEARTS",
                          "4 Pile4>Foundation2 order 2: ACE HEARTS", "3 > order 0:", "5 > order 0:"));
}

TEST_F(PlayerMovementHistoryTest, UndoRewritesTheStoredHistoryDownToAnEmptyArray) {
  // Cards that lie where the records leave them, so that each undo can play.
  Lay(PileAt(0), {"KING SPADES"}, 0);
  Lay(PileAt(6), {"QUEEN HEARTS"}, 0);
  Lay(FoundationAt(0), {"JACK CLUBS"}, 0);
  History().SaveMovement(PlayerMovement::OfCards({&CardNamed("QUEEN HEARTS"), &CardNamed("JACK CLUBS")},
                                                 &PileAt(0), &PileAt(6), Kind::DRAG_AND_DROP, false));
  History().SaveMovement(Made(Kind::TIP));
  History().SaveMovement(PlayerMovement::OfCards({&CardNamed("JACK CLUBS")}, &PileAt(6), &FoundationAt(0),
                                                 Kind::SINGLE_TAP, false));
  History().UndoMovement(nullptr);
  History().StoreHistory();
  // Checked before a frame has run: the record is gone as soon as the undo starts, not when the
  // card arrives.
  EXPECT_EQ(StoredRecords(), HistoryInMemory());
  EXPECT_EQ(History().GetAllMovements().size(), 2u);
  // The next undo carries queen and jack together, so the jack must be back on Pile7 first.
  Seconds(1.0);
  History().UndoMovement(nullptr);
  History().StoreHistory();
  EXPECT_EQ(StoredRecords(), HistoryInMemory());
  EXPECT_THAT(StoredRecords(), ElementsAre("3 > order 0:"));

  History().ClearPlayerMovements();
  History().SaveMovement(Made(Kind::AUTO_COMPLETE));
  // An auto-complete record is dropped without moving cards, so the cards it names need not lie on
  // the table. Storing the emptied history writes an empty array, whereas clearing removes the
  // key.
  History().UndoMovement(nullptr);
  History().StoreHistory();
  EXPECT_EQ(StoredText(), R"({"array":[]})");
  EXPECT_THAT(History().GetAllMovements(), IsEmpty());
}

TEST_F(PlayerMovementHistoryTest, ClearingForgetsTheHistoryAndDeletesTheStoredCopy) {
  History().SaveMovement(Made(Kind::STOCK));
  History().SaveMovement(Made(Kind::TIP));
  History().StoreHistory();
  History().ClearPlayerMovements();
  EXPECT_THAT(History().GetAllMovements(), IsEmpty());
  // Clearing reaches the store by itself, without a StoreHistory call, unlike appends and undos.
  EXPECT_FALSE(engine::PreferenceStore::Current().HasKey(Preferences::PLAYER_MOVEMENTS));
  EXPECT_EQ(History().GetLastMovementToUndo(), nullptr);
}

TEST_F(PlayerMovementHistoryTest, MovementsOfOneKindAreCountedInHistoryOrder) {
  for (Kind kind : {Kind::MAGIC_WAND, Kind::TIP, Kind::DRAG_AND_DROP, Kind::TIP, Kind::UNDO, Kind::TIP})
    History().SaveMovement(Made(kind));
  EXPECT_EQ(History().GetAllMovements(Kind::TIP).size(), 3u);
  EXPECT_EQ(History().GetAllMovements(Kind::UNDO).size(), 1u);
  EXPECT_EQ(History().GetAllMovements(Kind::MAGIC_WAND).size(), 1u);
  EXPECT_THAT(History().GetAllMovements(Kind::REPLENISH), IsEmpty());
  const std::vector<PlayerMovement> wand = History().GetAllMovements(Kind::MAGIC_WAND);
  EXPECT_EQ(wand[0].oldCardOrder, 2);
}

TEST_F(PlayerMovementHistoryTest, TheLastMovedCardIsTheTopOfTheNewestMovement) {
  EXPECT_EQ(History().GetLastMovedCard(), nullptr);

  // A group of three moved through the real table: the top of the group is what the score points at.
  Lay(PileAt(2), {"TWO SPADES", "NINE HEARTS", "EIGHT CLUBS", "SEVEN HEARTS"}, 1);
  Lay(PileAt(4), {"TEN CLUBS"}, 0);
  Card& nine = CardNamed("NINE HEARTS");
  // Gathers the eight and the seven with the nine before it is detached, so that one send moves
  // all three and leaves a single record.
  PileAt(2).GroupCardsIntoNode(nine);
  PileAt(2).DettachCard(nine);
  PileAt(4).SendCardToMe(nine, Kind::DRAG_AND_DROP, &PileAt(2), 0.0f, nullptr);
  Seconds(1.0);
  ASSERT_EQ(History().GetAllMovements().size(), 1u);
  EXPECT_EQ(History().GetLastMovedCard(), &CardNamed("SEVEN HEARTS"));

  for (Kind kind : {Kind::TIP, Kind::UNDO}) {
    History().SaveMovement(Made(kind));
    // A newest record without cards gives null; the search does not fall back to the group move
    // before it, as GetLastMovementToUndo would.
    EXPECT_EQ(History().GetLastMovedCard(), nullptr) << static_cast<int>(kind);
  }
}

}  // namespace
}  // namespace game::testing
