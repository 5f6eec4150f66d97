#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/VelmoraApp.h"
#include "engine/core/Time.h"
#include "game/settings/Preferences.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Stock.h"
#include "game/table/TableSnapshot.h"
#include "game/table/TableSpot.h"
#include "game/table/TableSpots.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/StoreFileCopies.h"
#include "tests/scenario/StoredMatchCheck.h"
#include "tests/scenario/TableRest.h"
#include "tests/scenario/WinningLine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using Table = std::vector<game::TableSpotData>;

// A minute of game time, for a draw to end.
constexpr int MOST_FRAMES_TO_REST = 3600;

// What the player does, through SDL's queue, before the table is waited for to rest again.
enum class Act {
  // Nothing: the app's first frames deal the match it opens with.
  LAUNCH,
  // A click on the stock: a draw, or a recycle when the stock is empty.
  DRAW,
  // Clicks on the stock until it is empty.
  EMPTY_STOCK,
  // A card carried to a spot and let go there.
  DRAG,
  MAGIC_WAND,
  UNDO,
  NEW_GAME,
  // The winning line up to its auto-complete.
  WINNING_LINE,
  // The auto-complete, until the won match has closed.
  AUTO_COMPLETE,
};

struct Action {
  Act act;
  // For a drag: the card taken and the spot it is let go over.
  const char* card = nullptr;
  const char* to = nullptr;
};

// The first and third moves of the winning line: the first sends a pile's card home, the third moves a
// card from pile to pile.
constexpr Action ACE_CLUBS_HOME{Act::DRAG, "ACE CLUBS", "Foundation1"};
constexpr Action EIGHT_CLUBS_ONTO_PILE7{Act::DRAG, "EIGHT CLUBS", "Pile7"};

int CardsOn(const Table& table, std::string_view spotsNamed, bool faceDownOnly = false) {
  int cards = 0;
  for (const game::TableSpotData& spot : table) {
    if (!spot.name.starts_with(spotsNamed)) continue;
    for (const game::CardData& card : spot.cards) cards += faceDownOnly && card.isFacedUp ? 0 : 1;
  }
  return cards;
}

int FaceDownOnPiles(const Table& table) { return CardsOn(table, "Pile", true); }

// What the motion of a case must do to the table, so that no case passes by moving nothing.
using Effect = bool (*)(const Table& before, const Table& after, game::DrawMode drawMode);

bool DealsAMatch(const Table&, const Table& after, game::DrawMode) {
  return CardsOn(after, "Stock") == game::Deck::TOTAL_CARDS - game::Deck::TOTAL_CARDS_IN_PILES &&
         CardsOn(after, "Waste") == 0 && CardsOn(after, "Foundation") == 0 &&
         FaceDownOnPiles(after) == game::Deck::TOTAL_CARDS_IN_PILES - game::TableSpots::TOTAL_PILES;
}
bool DrawsByTheMode(const Table& before, const Table& after, game::DrawMode drawMode) {
  return CardsOn(after, "Waste") - CardsOn(before, "Waste") == static_cast<int>(drawMode);
}
bool TakesTheDrawBack(const Table& before, const Table& after, game::DrawMode drawMode) {
  return CardsOn(before, "Waste") - CardsOn(after, "Waste") == static_cast<int>(drawMode);
}
bool TurnsTheWasteOver(const Table& before, const Table& after, game::DrawMode) {
  return CardsOn(before, "Stock") == 0 && CardsOn(after, "Waste") == 0 && CardsOn(after, "Stock") > 0;
}
bool TakesTheRecycleBack(const Table& before, const Table& after, game::DrawMode drawMode) {
  return TurnsTheWasteOver(after, before, drawMode);
}
bool RevealsAPileCard(const Table& before, const Table& after, game::DrawMode) {
  return FaceDownOnPiles(after) < FaceDownOnPiles(before);
}
bool TurnsAPileCardBack(const Table& before, const Table& after, game::DrawMode) {
  return FaceDownOnPiles(after) > FaceDownOnPiles(before);
}
bool SendsACardHome(const Table& before, const Table& after, game::DrawMode) {
  return CardsOn(after, "Foundation") > CardsOn(before, "Foundation");
}
bool TakesACardFromHome(const Table& before, const Table& after, game::DrawMode) {
  return CardsOn(after, "Foundation") < CardsOn(before, "Foundation");
}
bool WinsTheMatch(const Table&, const Table& after, game::DrawMode) {
  return CardsOn(after, "Foundation") == game::Deck::TOTAL_CARDS;
}

// When a copy may hold no match at all instead of one the app resumes.
enum class NothingStored {
  IS_A_FAULT,
  // A match being dealt is not offered again; the one before it, if any, may still be. Once the deal
  // rests, it is stored.
  RIGHT_WHILE_DEALING,
  // A won match is not offered again.
  RIGHT_ONCE_WON,
};

struct MotionCase {
  const char* name;
  game::DrawMode drawMode;
  // From the first deal at rest to the position before the motion.
  std::vector<Action> position;
  Action motion;
  Effect effect;
  NothingStored nothingStored = NothingStored::IS_A_FAULT;
};

void PrintTo(const MotionCase& motionCase, std::ostream* out) { *out << motionCase.name; }

// One distinct copy of the store files, as it was when first seen.
struct StoreCopy {
  std::filesystem::path file;
  // Frames since the motion started; 0 for the position before it.
  int frame;
  bool nothingStoredIsRight;
};

// The whole app on the headless runtime, dealing the winning line's seed in the case's draw mode and played
// through SDL's queue; while it records, it copies its store files after every frame.
class RecordedSession {
 public:
  RecordedSession(const std::filesystem::path& storeFile, const std::filesystem::path& copiesFolder,
                  game::DrawMode drawMode)
      : app_(scenario::HeadlessOptions(storeFile)),
        deal_(scenario::WinningLine{scenario::TheWinningLine().seed, drawMode, {}}),
        mouse_(app_, [this] { StepFrame(); }),
        storeFiles_(storeFile, copiesFolder) {}

  Table TableNow() const { return game::TableSnapshot::Take(*app_.Table().tableSpots); }

  // Plays it and waits for the table to rest; false when it does not, or a drag did not land.
  [[nodiscard]] bool Play(const Action& action) {
    using enum scenario::Step;
    switch (action.act) {
      case Act::LAUNCH:
        return scenario::PlayFromMainScreen(app_, scenario::StoredMatchAnswer::RESUME,
                                            [this] { StepFrame(); });
      case Act::DRAW:
        return mouse_.Play({DRAW, nullptr, nullptr});
      case Act::EMPTY_STOCK:
        // By the draw key, which no input interval holds back: the clicks' waits would add up to seconds.
        for (int draw = 0; draw < game::Deck::TOTAL_CARDS && StockCards() > 0; ++draw) {
          mouse_.PressKey(SDLK_d);
          if (!WaitUntilStill()) return false;
        }
        return StockCards() == 0 && mouse_.WaitUntilAtRest();
      case Act::DRAG:
        return mouse_.Play({DRAG, action.card, action.to}) &&
               app_.Table().deck->GetCardByName(action.card).GetTableSpot() ==
                   app_.Table().tableSpots->GetTableSpotByName(action.to);
      case Act::MAGIC_WAND:
        mouse_.PressKey(SDLK_w);
        return mouse_.WaitUntilAtRest();
      case Act::UNDO:
        return mouse_.Play({UNDO, nullptr, nullptr});
      case Act::NEW_GAME:
        mouse_.PressKey(SDLK_n);
        mouse_.PressKey(SDLK_RETURN);  // yes to the new-game question
        return mouse_.WaitUntilAtRest();
      case Act::WINNING_LINE:
        for (const scenario::Move& move : scenario::TheWinningLine().moves) {
          if (move.step != AUTO_COMPLETE && !mouse_.Play(move)) return false;
        }
        return true;
      case Act::AUTO_COMPLETE:
        return mouse_.Play({AUTO_COMPLETE, nullptr, nullptr});
    }
    return false;
  }

  // Copies the store files as they are now, and after every frame from now on.
  void StartRecording(NothingStored nothingStored) {
    nothingStored_ = nothingStored;
    recording_ = true;
    framesRecorded_ = 0;
    TakeCopy();
  }
  void StopRecording() { recording_ = false; }
  const std::vector<StoreCopy>& Copies() const { return copies_; }
  int FramesRecorded() const { return framesRecorded_; }

 private:
  void StepFrame() {
    app_.GetRuntime().Frame(engine::Time::FRAME_SECONDS);
    if (!recording_) return;
    ++framesRecorded_;
    TakeCopy();
  }

  void TakeCopy() {
    const std::optional<std::filesystem::path> file = storeFiles_.Take();
    if (!file) return;
    const bool won = WinsTheMatch({}, TableNow(), game::DrawMode::ONE);
    copies_.push_back({*file, framesRecorded_,
                       nothingStored_ == NothingStored::RIGHT_WHILE_DEALING ||
                           (nothingStored_ == NothingStored::RIGHT_ONCE_WON && won)});
  }

  // TableAtRest, without the wait for the input intervals that only the mouse needs.
  bool WaitUntilStill() {
    for (int frame = 0; frame < MOST_FRAMES_TO_REST && !scenario::TableAtRest(app_); ++frame) StepFrame();
    return scenario::TableAtRest(app_);
  }

  int StockCards() const {
    return static_cast<int>(app_.Table().tableSpots->stock->GetAllAttachedCards().size());
  }

  VelmoraApp app_;
  scenario::WinningLineDeal deal_;
  scenario::ScenarioMouse mouse_;
  scenario::StoreFileCopies storeFiles_;
  std::vector<StoreCopy> copies_;
  NothingStored nothingStored_ = NothingStored::IS_A_FAULT;
  bool recording_ = false;
  int framesRecorded_ = 0;
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text.empty() ? " none" : text;
}

class StoredMatchAtEveryFrameTest : public ::testing::TestWithParam<MotionCase> {};

// A kill may come at any frame: whatever the store holds then must resume as a whole match whose history
// undoes back to its deal, card by card.
TEST_P(StoredMatchAtEveryFrameTest, EveryCopyTakenDuringTheMotionResumesWholeAndUndoesBackToTheDeal) {
  const MotionCase& motionCase = GetParam();
  const engine::TemporaryFolder folder;
  std::vector<StoreCopy> copies;
  std::set<int> seedsItMayHold;
  int victoriesBefore = 0;
  int framesRecorded = 0;
  {
    RecordedSession session(folder.Path() / "preferences.db", folder.Path() / "copies", motionCase.drawMode);
    if (motionCase.motion.act != Act::LAUNCH) {
      ASSERT_TRUE(session.Play({Act::LAUNCH})) << "the first deal did not come to rest";
      seedsItMayHold.insert(game::Deck::GameSeed());
    }
    for (const Action& action : motionCase.position)
      ASSERT_TRUE(session.Play(action)) << "the way to the position did not come to rest or did not land";
    victoriesBefore = game::Preferences::GetStats().Victories;
    const Table before = session.TableNow();
    session.StartRecording(motionCase.nothingStored);
    ASSERT_TRUE(session.Play(motionCase.motion)) << "the motion did not come to rest";
    session.StopRecording();
    ASSERT_TRUE(motionCase.effect(before, session.TableNow(), motionCase.drawMode))
        << "the motion did not do what the case is named for";
    seedsItMayHold.insert(game::Deck::GameSeed());
    copies = session.Copies();
    framesRecorded = session.FramesRecorded();
  }
  // Once the motion has come to rest a match is stored again, unless it was won.
  if (motionCase.nothingStored != NothingStored::RIGHT_ONCE_WON) copies.back().nothingStoredIsRight = false;
  std::cout << motionCase.name << ": " << copies.size() << " distinct copies of the store in "
            << framesRecorded << " frames\n";

  for (std::size_t index = 0; index < copies.size(); ++index) {
    const StoreCopy& copy = copies[index];
    SCOPED_TRACE("copy " + std::to_string(index + 1) + " of " + std::to_string(copies.size()) +
                 ", taken at frame " + std::to_string(copy.frame) + " of the motion");
    const scenario::StoredMatchReport report = scenario::CheckStoredMatch(copy.file);
    if (!report.matchStored) {
      EXPECT_TRUE(copy.nothingStoredIsRight) << "the store holds no match to resume";
      continue;
    }
    EXPECT_THAT(report.Faults(), IsEmpty())
        << "undos played: " << report.undos << "; warnings:" << Lines(report.warnings);
    if (!report.resumed) continue;
    EXPECT_THAT(seedsItMayHold, Contains(report.seed)) << "the stored match is none the player had";
    EXPECT_EQ(report.drawMode, motionCase.drawMode);
    if (report.won) {
      EXPECT_EQ(report.victoriesStored, victoriesBefore)
          << "the store counts the victory and still holds the won match: resuming counts it again";
    }
  }
}

using enum game::DrawMode;

const MotionCase MOTIONS[] = {
    {"FirstDeal", THREE, {}, {Act::LAUNCH}, DealsAMatch, NothingStored::RIGHT_WHILE_DEALING},
    {"NewDealOverAMatchInPlay",
     THREE,
     {{Act::DRAW}},
     {Act::NEW_GAME},
     DealsAMatch,
     NothingStored::RIGHT_WHILE_DEALING},
    {"DrawOne", ONE, {{Act::DRAW}}, {Act::DRAW}, DrawsByTheMode},
    {"DrawThree", THREE, {{Act::DRAW}}, {Act::DRAW}, DrawsByTheMode},
    {"RecycleDrawingOne", ONE, {{Act::EMPTY_STOCK}}, {Act::DRAW}, TurnsTheWasteOver},
    {"RecycleDrawingThree", THREE, {{Act::EMPTY_STOCK}}, {Act::DRAW}, TurnsTheWasteOver},
    {"PileMoveWithAReveal", THREE, {ACE_CLUBS_HOME}, EIGHT_CLUBS_ONTO_PILE7, RevealsAPileCard},
    {"DragToAFoundation", THREE, {}, ACE_CLUBS_HOME, SendsACardHome},
    {"MagicWand", THREE, {}, {Act::MAGIC_WAND}, RevealsAPileCard},
    {"UndoOfADrawOfOne", ONE, {{Act::DRAW}}, {Act::UNDO}, TakesTheDrawBack},
    {"UndoOfADrawOfThree", THREE, {{Act::DRAW}}, {Act::UNDO}, TakesTheDrawBack},
    {"UndoOfARecycleDrawingOne", ONE, {{Act::EMPTY_STOCK}, {Act::DRAW}}, {Act::UNDO}, TakesTheRecycleBack},
    {"UndoOfARecycleDrawingThree",
     THREE,
     {{Act::EMPTY_STOCK}, {Act::DRAW}},
     {Act::UNDO},
     TakesTheRecycleBack},
    {"UndoOfAPileMoveWithAReveal",
     THREE,
     {ACE_CLUBS_HOME, EIGHT_CLUBS_ONTO_PILE7},
     {Act::UNDO},
     TurnsAPileCardBack},
    {"UndoOfAFoundationMove", THREE, {ACE_CLUBS_HOME}, {Act::UNDO}, TakesACardFromHome},
    {"UndoOfAMagicWandMove", THREE, {{Act::MAGIC_WAND}}, {Act::UNDO}, TurnsAPileCardBack},
    {"AutoComplete",
     THREE,
     {{Act::WINNING_LINE}},
     {Act::AUTO_COMPLETE},
     WinsTheMatch,
     NothingStored::RIGHT_ONCE_WON},
};

INSTANTIATE_TEST_SUITE_P(EachMotion, StoredMatchAtEveryFrameTest, ::testing::ValuesIn(MOTIONS),
                         [](const ::testing::TestParamInfo<MotionCase>& info) { return info.param.name; });

}  // namespace
