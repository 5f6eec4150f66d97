#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "app/VelmoraApp.h"
#include "engine/core/Random.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/GameHandler.h"
#include "game/table/Pile.h"
#include "game/table/TableSnapshot.h"
#include "game/table/TableSpots.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/ChosenGameSeed.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/TableInvariants.h"
#include "tests/scenario/TableRest.h"
#include "tests/soak/MonkeyMouse.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using ::testing::IsEmpty;

constexpr int TOTAL_EVENTS = 10000;
constexpr int GAME_SEED = 424242;
constexpr std::uint32_t MONKEY_SEED = 20240611;
// Bursts without a card turned up or sent home before the match counts as stuck and a new one is dealt.
constexpr int STALL_BURSTS = 40;
constexpr int CARDS_IN_A_FOUNDATION = 13;

int FoundationCards(const game::TableSpots& spots) {
  int cards = 0;
  for (const game::Foundation* foundation : spots.foundations)
    cards += static_cast<int>(foundation->GetAllAttachedCards().size());
  return cards;
}

bool MatchWon(const game::TableSpots& spots) {
  return FoundationCards(spots) == game::TableSpots::TOTAL_FOUNDATIONS * CARDS_IN_A_FOUNDATION;
}

// What a match has achieved: the pile cards turned up and the cards sent home. A card sent back down from a
// foundation counts as lost again, so only a new best is progress.
int Progress(const game::TableSpots& spots) {
  int faceDown = 0;
  for (const game::Pile* pile : spots.piles) faceDown += static_cast<int>(pile->GetUnrevealedCards().size());
  return game::Deck::TOTAL_CARDS_IN_PILES - faceDown + FoundationCards(spots);
}

// The whole app on the headless runtime, played by a monkey on the mouse for ten thousand events. After
// every burst the table must come to rest, hold its invariants, and be stored exactly as it lies.
class MonkeyTest : public ::testing::Test {
 protected:
  MonkeyTest()
      : app_(scenario::HeadlessOptions(folder_.Path() / "preferences.db")), mouse_(app_, MONKEY_SEED) {}

  const scene::TableHandles& Table() const { return app_.Table(); }

  // Where the run is, for a failure to be replayed from: the same seeds replay the same run.
  std::string Context(int burst) const {
    return "monkey seed " + std::to_string(MONKEY_SEED) + ", first game seed " + std::to_string(GAME_SEED) +
           ", match seed " + std::to_string(game::Deck::GameSeed()) + ", burst " + std::to_string(burst) +
           " of match " + std::to_string(matches_) + ":\n" + mouse_.Log();
  }

  void DealNewMatch(int burst) {
    ++matches_;
    bestProgress_ = 0;
    burstsWithoutProgress_ = 0;
    if (MatchWon(*Table().tableSpots)) {
      // After a win the player waits for the end-of-match screen and presses its New game.
      scenario::ScenarioMouse player(app_);
      ASSERT_TRUE(player.WaitUntilMatchClosed())
          << "the end-of-match screen did not come in; " << Context(burst);
      ASSERT_TRUE(player.DealFromEndGameScreen())
          << "New game on the end-of-match screen did not deal a match at rest; " << Context(burst);
    } else {
      app_.Match().NewGame();
      ASSERT_TRUE(scenario::WaitUntilAtRest(app_)) << "the new deal did not come to rest; " << Context(burst);
    }
    ASSERT_THAT(scenario::TableFaults(Table()), IsEmpty()) << "a new deal; " << Context(burst);
    ASSERT_THAT(scenario::StoredSnapshotFaults(Table()), IsEmpty()) << "a new deal; " << Context(burst);
  }

  void CountProgress() {
    const int progress = Progress(*Table().tableSpots);
    if (progress > bestProgress_) {
      bestProgress_ = progress;
      burstsWithoutProgress_ = 0;
    } else {
      ++burstsWithoutProgress_;
    }
  }

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
  // After the app, which starts the shared state over, and before its first frame, which deals.
  scenario::ChosenGameSeed chosenSeed_{GAME_SEED};
  soak::MonkeyMouse mouse_;
  int matches_ = 1;
  int wins_ = 0;
  int bestProgress_ = 0;
  int burstsWithoutProgress_ = 0;
};

TEST_F(MonkeyTest, TenThousandRandomMouseEventsKeepTheTableWholeAndStored) {
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_)) << "the first deal did not come to rest";
  int burst = 0;
  int burstsThatPlayed = 0;
  for (int events = 0; events < TOTAL_EVENTS;) {
    ++burst;
    mouse_.ClearLog();
    // The shared generator deals every new match: drawn from the monkey's own seed at each burst, the deals,
    // and with them the events, do not hang on whatever drew from it before.
    engine::Random::InitState(static_cast<int>(mouse_.NextSeed()));
    const std::vector<game::TableSpotData> before = game::TableSnapshot::Take(*Table().tableSpots);
    const int length = std::min(mouse_.RandomBurstLength(), TOTAL_EVENTS - events);
    for (int event = 0; event < length; ++event) mouse_.PlayRandomEvent();
    events += length;
    mouse_.LetGo();

    if (!scenario::WaitUntilAtRest(app_)) {
      // A won match closes the table to the player and clears its stored snapshot, as it should.
      ASSERT_TRUE(MatchWon(*Table().tableSpots)) << "the table did not come to rest; " << Context(burst);
      ASSERT_THAT(scenario::TableFaults(Table()), IsEmpty()) << "a won match; " << Context(burst);
      ++wins_;
      ASSERT_NO_FATAL_FAILURE(DealNewMatch(burst));
      continue;
    }
    ASSERT_THAT(scenario::TableFaults(Table()), IsEmpty()) << Context(burst);
    ASSERT_THAT(scenario::StoredSnapshotFaults(Table()), IsEmpty()) << Context(burst);
    // The stock and waste come first in a snapshot; past them lie the piles and foundations.
    const std::vector<game::TableSpotData> after = game::TableSnapshot::Take(*Table().tableSpots);
    if (!std::equal(after.begin() + 2, after.end(), before.begin() + 2, before.end())) ++burstsThatPlayed;
    CountProgress();
    if (burstsWithoutProgress_ >= STALL_BURSTS) {
      ASSERT_NO_FATAL_FAILURE(DealNewMatch(burst));
    }
  }
  std::cout << "The monkey played " << burst << " bursts over " << matches_ << " matches (" << wins_
            << " won); " << burstsThatPlayed << " of them moved cards on the piles or foundations.\n";
  // A monkey that misses the cards, or only ever draws, proves nothing: a fair share of its bursts must play.
  EXPECT_GE(burstsThatPlayed * 10, burst)
      << "only " << burstsThatPlayed << " of " << burst << " bursts moved a card on the piles or foundations";
}

}  // namespace
