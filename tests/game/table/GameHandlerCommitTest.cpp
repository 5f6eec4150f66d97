#include <SDL_events.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/store/PreferenceStore.h"
#include "game/rules/PlayerMovementHandler.h"
#include "game/rules/PlayerMovementType.h"
#include "game/scoring/GameScoreHandler.h"
#include "game/scoring/StatsHandler.h"
#include "game/scoring/TimeUtils.h"
#include "game/settings/Preferences.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/GameTimeController.h"
#include "game/table/Pile.h"
#include "game/table/TableSnapshot.h"
#include "tests/game/table/GameHandlerFixture.h"

namespace game::testing {
namespace {

using ::testing::Contains;

engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

// What a start of the game would find: the snapshot and the history as the store holds them.
struct StoredMatch {
  std::string snapshot;
  std::string history;
  bool operator==(const StoredMatch&) const = default;
};

StoredMatch Stored() {
  return {Store().GetString(Preferences::SAVED_GAME), Store().GetString(Preferences::PLAYER_MOVEMENTS)};
}

// A match in play on a position of the test's own, stored as the match controller stores it.
class GameHandlerCommitTest : public GameHandlerFixture {
 protected:
  void SetUp() override {
    RunUntilReady();
    ClearTable();
    Lay(PileAt(0), {"TWO CLUBS", "SEVEN HEARTS"}, 1);
    Lay(PileAt(1), {"EIGHT SPADES"}, 0);
    Lay(PileAt(2), {"THREE DIAMONDS", "ACE HEARTS"}, 1);
    Lay(PileAt(3), {"KING CLUBS", "QUEEN DIAMONDS", "JACK SPADES"}, 2);
    PutTheRestOnTheStock();
    handler->AbandonGame();
    handler->StartSavedGame(*StoredGame());
    Seconds(1.0);
  }

  // Steps until the table lies still again; every frame, whatever the store holds must be on disk already
  // and be the match either as it was before the motion or as it is after it, never a mix.
  void PlayAndWatchEveryFrame(const std::function<void()>& motion, const char* name) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(Store().HasPendingChanges());
    const StoredMatch before = Stored();
    std::vector<StoredMatch> seen;
    motion();
    for (int frame = 0; frame < 600; ++frame) {
      Frames(1);
      ASSERT_FALSE(Store().HasPendingChanges()) << "frame " << frame << " left a change unflushed";
      const StoredMatch now = Stored();
      if (now != before && (seen.empty() || seen.back() != now)) seen.push_back(now);
      ASSERT_TRUE(StoredGame().has_value()) << "frame " << frame << " stored a match that cannot resume";
    }
    ASSERT_LE(seen.size(), 1u) << "the store went through a position between before and after";
    const StoredMatch after = Stored();
    EXPECT_NE(after, before) << "the motion was never stored";
    EXPECT_EQ(StoredGame()->TableSpotsData, TableSnapshot::Take(*table.tableSpots));
    EXPECT_EQ(Preferences::GetPlayerMovements().size(),
              handler->playerMovementHandler->GetAllMovements().size());
  }
};

TEST_F(GameHandlerCommitTest, EachMotionIsStoredWholeOnceItsCardsLieStill) {
  struct Case {
    const char* name;
    std::function<void()> motion;
  };
  const std::vector<Case> cases = {
      {"a draw of three, whose cards lie above the fan until they have turned",
       [] {
         Preferences::SaveDrawMode(DrawMode::THREE);
         ASSERT_TRUE(Store().Flush());
       }},
      {"the draw", [this] { GetStock().OnBuyCard(); }},
      {"a pile move that uncovers a card",
       [this] {
         Card& seven = CardNamed("SEVEN HEARTS");
         PileAt(1).SendCardToMe(seven, PlayerMovementType::DRAG_AND_DROP, &PileAt(0), 0.0f, nullptr);
       }},
      {"the undo of that move, which turns the uncovered card down again", [this] { handler->UseUndo(); }},
      {"a tip", [this] { handler->UseTip(nullptr); }},
      {"a magic wand move", [this] { handler->UseMagicWand(nullptr); }},
      {"the undo of the wand move", [this] { handler->UseUndo(); }},
      {"the undo of the draw", [this] { handler->UseUndo(); }},
  };
  // The first row only sets the draw mode for the rows after it.
  cases.front().motion();
  for (std::size_t i = 1; i < cases.size(); ++i) PlayAndWatchEveryFrame(cases[i].motion, cases[i].name);
}

TEST_F(GameHandlerCommitTest, AWinIsCommittedTogetherWithTheRemovalOfTheWonMatch) {
  ClearTable();
  const char* suits[] = {"SPADES", "HEARTS", "CLUBS", "DIAMONDS"};
  const char* ranks[] = {"ACE",   "TWO",  "THREE", "FOUR", "FIVE",  "SIX", "SEVEN",
                         "EIGHT", "NINE", "TEN",   "JACK", "QUEEN", "KING"};
  for (int suit = 0; suit < 4; ++suit) {
    for (const char* rank : ranks) {
      if (suit == 3 && std::string(rank) == "KING") continue;
      Lay(FoundationAt(suit), {std::string(rank) + " " + suits[suit]}, 0);
    }
  }
  Lay(PileAt(0), {"KING DIAMONDS"}, 0);
  handler->AbandonGame();
  handler->StartSavedGame(*StoredGame());
  Seconds(1.0);
  const int victories = StatsHandler::GetStats().Victories;

  FoundationAt(3).SendCardToMe(CardNamed("KING DIAMONDS"), PlayerMovementType::SINGLE_TAP, &PileAt(0), 0.0f,
                               nullptr);
  for (int frame = 0; frame < 180; ++frame) {
    Frames(1);
    ASSERT_FALSE(Store().HasPendingChanges()) << "frame " << frame;
    const bool matchStored = Store().HasKey(Preferences::SAVED_GAME);
    const int storedVictories = StatsHandler::GetStats().Victories;
    // Killed at any frame, the next start either resumes the match before its last card or finds it won.
    ASSERT_EQ(matchStored, storedVictories == victories) << "frame " << frame;
    ASSERT_EQ(matchStored, Store().HasKey(Preferences::PLAYER_MOVEMENTS)) << "frame " << frame;
    // Never the won position itself: the diamonds are the last foundation the snapshot lists.
    if (matchStored) {
      ASSERT_LT(StoredGame()->TableSpotsData.back().cards.size(), 13u) << "frame " << frame;
    }
  }
  EXPECT_EQ(StatsHandler::GetStats().Victories, victories + 1);
  EXPECT_TRUE(screens.endGameShown);
}

TEST_F(GameHandlerCommitTest, LeavingTheAppStoresTheClockWhetherTheTableRestsOrNot) {
  const auto clockNow = [this] { return TimeUtils::TimeInSecondsToString(handler->Clock().CurrentTime()); };
  const auto send = [this](Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    runtime.GetInput().HandleEvent(event);
  };
  struct Case {
    const char* name;
    std::function<void()> leave;
  } const cases[] = {
      {"sent to the background", [&] { send(SDL_APP_WILLENTERBACKGROUND); }},
      {"its window minimised", [&] { send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED); }},
      {"its window closed", [&] { send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE); }},
      {"quit (as SIGTERM asks)", [&] { send(SDL_QUIT); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Long after the last move, the clock has run on from the stored one.
    Seconds(26.0);
    c.leave();
    ASSERT_TRUE(StoredGame().has_value());
    EXPECT_EQ(StoredGame()->TimeElapsed, clockNow()) << "at rest";
    EXPECT_FALSE(Store().HasPendingChanges());
    // Back for the next case: a closed app does not come back, but the next case needs one that runs.
    send(SDL_APP_DIDENTERFOREGROUND);
  }
}

TEST_F(GameHandlerCommitTest, APauseInMidMotionKeepsTheLastWholePositionWithTheClockBroughtUpToDate) {
  const SavedGame before = *StoredGame();
  Seconds(5.0);
  PileAt(1).SendCardToMe(CardNamed("SEVEN HEARTS"), PlayerMovementType::DRAG_AND_DROP, &PileAt(0), 0.0f,
                         nullptr);
  Frames(3);
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  runtime.GetInput().HandleEvent(background);
  ASSERT_TRUE(StoredGame().has_value());
  EXPECT_EQ(StoredGame()->TableSpotsData, before.TableSpotsData);
  EXPECT_EQ(StoredGame()->Movements, before.Movements);
  EXPECT_EQ(StoredGame()->TimeElapsed, TimeUtils::TimeInSecondsToString(handler->Clock().CurrentTime()));
  EXPECT_NE(StoredGame()->TimeElapsed, before.TimeElapsed);
  EXPECT_FALSE(Store().HasPendingChanges());
}

TEST_F(GameHandlerCommitTest, AResumedPileWithItsTopCardFaceDownTurnsItUpWithTheRevealsPoints) {
  SavedGame stored = *StoredGame();
  // Stored by an earlier version the moment the seven had left, before the two of clubs turned.
  for (TableSpotData& spot : stored.TableSpotsData) {
    if (spot.name == PileAt(0).Object().Name()) spot.cards.pop_back();
    if (spot.name == PileAt(1).Object().Name()) spot.cards.push_back({"SEVEN HEARTS", 1, true});
  }
  Preferences::SaveGame(stored);
  handler->StartSavedGame(*StoredGame());
  EXPECT_TRUE(CardNamed("TWO CLUBS").IsFacedUp());
  EXPECT_GT(table.gameScoreHandler->GetCurrentScore(), stored.Score);
  Seconds(0.5);
  ASSERT_TRUE(StoredGame().has_value());
  EXPECT_EQ(StoredGame()->TableSpotsData, TableSnapshot::Take(*table.tableSpots));
  EXPECT_EQ(StoredGame()->Score, table.gameScoreHandler->GetCurrentScore());
}

TEST_F(GameHandlerCommitTest, ForgedNumbersInTheStoredMatchAreClampedBeforeAnythingAddsToThem) {
  struct Case {
    const char* name;
    int score;
    int movements;
    int wandClicks;
  } const cases[] = {
      {"the largest numbers", std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
       std::numeric_limits<int>::max()},
      {"the smallest numbers", std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
       std::numeric_limits<int>::min()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SavedGame stored = *StoredGame();
    stored.Score = c.score;
    stored.Movements = c.movements;
    stored.MagicWandClicks = c.wandClicks;
    Preferences::SaveGame(stored);
    handler->StartSavedGame(*StoredGame());
    const int score = table.gameScoreHandler->GetCurrentScore();
    EXPECT_LE(std::abs(score), GameHandler::MAX_STORED_SCORE);
    // The total of a win with the largest time bonus there is must be the plain sum, not a wrapped one.
    const int bonus = table.gameScoreHandler->GetTimeBasedBonus(1);
    EXPECT_EQ(static_cast<long long>(table.gameScoreHandler->GetTotalScore(1)),
              static_cast<long long>(score) + bonus);
    EXPECT_GE(table.gameScoreHandler->GetCurrentMovements(), 0);
    EXPECT_GE(handler->MagicWandClicks, 0);
    EXPECT_LT(handler->MagicWandClicks, std::numeric_limits<int>::max());
  }
}

TEST_F(GameHandlerCommitTest, AutoCompleteIsOfferedOnceTheLastStockCardHasTurnedAndAfterAResume) {
  ClearTable();
  // Every card up on the piles but one, which lies alone on the stock.
  const char* order[] = {"KING", "QUEEN", "JACK", "TEN",   "NINE", "EIGHT", "SEVEN",
                         "SIX",  "FIVE",  "FOUR", "THREE", "TWO",  "ACE"};
  const char* blackSuits[] = {"SPADES", "CLUBS"};
  const char* redSuits[] = {"HEARTS", "DIAMONDS"};
  for (int column = 0; column < 4; ++column) {
    const bool startsBlack = column % 2 == 0;
    for (int rank = 0; rank < 13; ++rank) {
      const bool black = (rank % 2 == 0) == startsBlack;
      const char* suit = black ? blackSuits[column / 2] : redSuits[column / 2];
      const std::string name = std::string(order[rank]) + " " + suit;
      if (name == "ACE HEARTS") continue;
      Lay(PileAt(column), {name}, 0);
    }
  }
  Lay(GetStock(), {"ACE HEARTS"}, 1);
  handler->AbandonGame();
  handler->StartSavedGame(*StoredGame());
  Seconds(1.0);
  ASSERT_THAT(screens.popups, ::testing::Not(Contains("auto-complete")));

  GetStock().OnBuyCard();
  Seconds(1.5);
  EXPECT_THAT(screens.popups, Contains("auto-complete")) << "after the last card was drawn";
  EXPECT_TRUE(handler->IsAutoCompleteAvailable());

  screens.popups.clear();
  handler->AbandonGame();
  handler->StartSavedGame(*StoredGame());
  EXPECT_THAT(screens.popups, Contains("auto-complete")) << "after resuming the finishable match";
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The fold of the store's log syncs the disk: it must never land in a frame where something moves.
TEST_F(GameHandlerCommitTest, TheStoresLogIsFoldedOnlyOnceTheTableHasLainStill) {
  ASSERT_TRUE(Store().Checkpoint());
  ASSERT_EQ(Store().LogBytes(), 0u);
  PileAt(1).SendCardToMe(CardNamed("SEVEN HEARTS"), PlayerMovementType::DRAG_AND_DROP, &PileAt(0), 0.0f,
                         nullptr);
  std::uint64_t logBytes = 0;
  int frame = 0;
  for (; frame < 300 && (logBytes == 0 || !CardNamed("TWO CLUBS").IsFacedUp()); ++frame) {
    Frames(1);
    ASSERT_GE(Store().LogBytes(), logBytes) << "folded in frame " << frame << " of the motion";
    logBytes = Store().LogBytes();
  }
  ASSERT_GT(logBytes, 0u) << "the move was never stored";
  Frames(static_cast<int>(GameHandler::REST_BEFORE_CHECKPOINT_SECONDS * 60.0f) - 10);
  EXPECT_EQ(Store().LogBytes(), logBytes) << "folded before the table had rested a while";
  Seconds(0.5);
  EXPECT_EQ(Store().LogBytes(), 0u) << "never folded at rest";
}

}  // namespace
}  // namespace game::testing
