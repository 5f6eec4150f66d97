#include "tests/scenario/StoredMatchCheck.h"

#include <SDL_events.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "app/VelmoraApp.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/TweenEngine.h"
#include "game/input/InputChecker.h"
#include "game/rules/PlayerMovement.h"
#include "game/rules/PlayerMovementHandler.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/settings/Preferences.h"
#include "game/settings/StoredRecord.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/GameHandler.h"
#include "game/table/TableSnapshot.h"
#include "game/table/TableSpots.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/ChosenGameSeed.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/StoreFileCopies.h"
#include "tests/scenario/TableInvariants.h"
#include "tests/support/TemporaryFolder.h"

namespace scenario {

namespace {

using Faults = std::vector<std::string>;
using Table = std::vector<game::TableSpotData>;

// Twenty seconds of game time: the longest motion of the table, the magic wand's wait and flight, ends well
// within it.
constexpr int MOST_FRAMES_TO_SETTLE = 1200;

void StepFrame(VelmoraApp& app) { app.GetRuntime().Frame(engine::Time::FRAME_SECONDS); }

Table TableOf(const VelmoraApp& app) { return game::TableSnapshot::Take(*app.Table().tableSpots); }

// The match is open to the player and no card moves. Unlike TableAtRest this asks nothing of the faces of
// the cards: a resumed table may lie wrong, which is a fault to report rather than a motion to wait for.
bool NothingMoves(VelmoraApp& app) {
  if (!app.Match().IsReadyForPlayerAction()) return false;
  const std::vector<game::Card*>& cards = app.Table().deck->GetAllCards();
  return std::none_of(cards.begin(), cards.end(), [](const game::Card* card) {
    return engine::TweenEngine::Current().IsTweening(&card->GetTransform());
  });
}

bool WaitUntilNothingMoves(VelmoraApp& app) {
  for (int frame = 0; frame < MOST_FRAMES_TO_SETTLE && !NothingMoves(app); ++frame) StepFrame(app);
  return NothingMoves(app);
}

bool EveryCardHome(const VelmoraApp& app) {
  const std::vector<game::Card*>& cards = app.Table().deck->GetAllCards();
  return std::all_of(cards.begin(), cards.end(), [](const game::Card* card) {
    return dynamic_cast<const game::Foundation*>(card->GetTableSpot()) != nullptr;
  });
}

// As at the start of the program: an app destroyed in mid-motion may have left events unread (the next app
// starts the shared state over itself).
void StartLikeANewProgram() { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

// With its article, as a fault line names it.
std::string KindName(game::PlayerMovementType type) {
  using enum game::PlayerMovementType;
  switch (type) {
    case DRAG_AND_DROP:
      return "a drag";
    case SINGLE_TAP:
      return "a tap";
    case MAGIC_WAND:
      return "a magic wand move";
    case STOCK:
      return "a draw";
    case REPLENISH:
      return "a recycle";
    case AUTO_COMPLETE:
      return "an auto-complete move";
    case TIP:
      return "a tip";
    case UNDO:
      return "an undo";
    case NONE:
      break;
  }
  return "a movement of kind " + std::to_string(static_cast<int>(type));
}

std::size_t UndoableMovements(game::PlayerMovementHandler& history) {
  const std::vector<game::PlayerMovement>& movements = history.GetAllMovements();
  return static_cast<std::size_t>(
      std::count_if(movements.begin(), movements.end(), [](const game::PlayerMovement& movement) {
        return game::PlayerMovementHandler::isPlayerMovementPossibleToUndo(movement.playerMovementType);
      }));
}

std::string WarningsSince(std::size_t firstLine) {
  const std::vector<engine::Log::Line>& lines = engine::Log::Captured();
  std::string text;
  for (std::size_t index = firstLine; index < lines.size(); ++index) {
    if (lines[index].level == engine::Log::Level::INFO) continue;
    text += (text.empty() ? " (" : "; ") + lines[index].text;
  }
  return text.empty() ? text : text + ")";
}

void WaitOutTheInterfaceInterval(VelmoraApp& app) {
  const double from = engine::Time::Steady();
  while (engine::Time::Steady() - from < game::InputChecker::MINIMUM_UI_INPUT_INTERVAL + 0.05) StepFrame(app);
}

// Undoes the whole history with the undo key, waiting for the table and the interface's interval between
// two presses after each. Stops at the first undo
// that goes wrong, since every later one would start from a table the history does not describe; returns
// whether the history was emptied.
bool UndoEverything(VelmoraApp& app, StoredMatchReport& report) {
  game::PlayerMovementHandler& history = *app.Match().playerMovementHandler;
  ScenarioMouse keyboard(app);
  while (const game::PlayerMovement* last = history.GetLastMovementToUndo()) {
    const std::string undo =
        "undo " + std::to_string(report.undos + 1) + ", of " + KindName(last->playerMovementType) + ",";
    const std::size_t undoable = UndoableMovements(history);
    const Table before = TableOf(app);
    const std::size_t logged = engine::Log::Captured().size();
    // A finishable table is offered auto-complete; the back key declines the offer, as a player would,
    // and the keys act again once the interface's interval has passed.
    if (app.Popups().handler->IsPopupVisible()) {
      keyboard.PressKey(SDLK_ESCAPE);
      WaitOutTheInterfaceInterval(app);
    }
    keyboard.PressKey(SDLK_z);
    if (UndoableMovements(history) >= undoable) {
      report.undoFaults.push_back(undo + " was not taken by the undo key" + WarningsSince(logged));
      return false;
    }
    ++report.undos;
    if (!WaitUntilNothingMoves(app)) {
      report.undoFaults.push_back(undo + " did not come to rest" + WarningsSince(logged));
      return false;
    }
    if (TableOf(app) == before) {
      report.undoFaults.push_back(undo + " left the table as it was" + WarningsSince(logged));
      return false;
    }
    WaitOutTheInterfaceInterval(app);
  }
  return true;
}

// Resumes the stored match in `app` (made, no frame run yet) and fills the report; the table once the whole
// history is undone, when it could be.
std::optional<Table> ResumeAndUndo(VelmoraApp& app, StoredMatchReport& report) {
  report.matchStored = engine::PreferenceStore::Current().HasKey(game::Preferences::SAVED_GAME);
  report.victoriesStored = game::Preferences::GetStats().Victories;
  const std::optional<game::SavedGame> stored =
      game::StoredRecord::Read<game::SavedGame>(game::Preferences::SAVED_GAME);
  // Play on the main screen, answered Yes, opens the table: the stored match put back at once, or, when the
  // game cannot use it, a deal begun, which gathers every card off the table.
  const bool opened = EnterFromMainScreen(app, StoredMatchAnswer::RESUME);
  report.resumed = opened && stored && !app.Table().deck->AreThereDettachedCards();
  if (!report.resumed) {
    if (report.matchStored)
      report.resumeFaults.push_back("the stored match was not resumed, a new one is dealt" +
                                    WarningsSince(0));
    return std::nullopt;
  }
  report.seed = stored->GameSeed;
  report.drawMode = stored->DrawMode;
  report.won = EveryCardHome(app);
  const bool settled = !report.won && WaitUntilNothingMoves(app);
  report.tableFaults = TableFaults(app.Table());
  if (report.won) return std::nullopt;
  if (!settled) {
    report.resumeFaults.push_back("the resumed match did not come to rest");
    return std::nullopt;
  }
  // As after every rest of a match in play: the table is stored as it lies.
  report.snapshotFaults = StoredSnapshotFaults(app.Table());
  if (!UndoEverything(app, report)) return std::nullopt;
  return TableOf(app);
}

std::string Describe(const game::CardData& card) {
  return card.name + " (order " + std::to_string(card.order) + ", face " + (card.isFacedUp ? "up" : "down") +
         ")";
}

void FindDifferencesFromTheDeal(const Table& undone, const Table& deal, Faults& faults) {
  if (undone.size() != deal.size())
    faults.push_back("the table has " + std::to_string(undone.size()) + " spots, the deal " +
                     std::to_string(deal.size()));
  for (std::size_t spot = 0; spot < std::min(undone.size(), deal.size()); ++spot) {
    if (undone[spot].name != deal[spot].name) {
      faults.push_back("spot " + std::to_string(spot + 1) + " is " + undone[spot].name + ", in the deal " +
                       deal[spot].name);
      continue;
    }
    const std::vector<game::CardData>& now = undone[spot].cards;
    const std::vector<game::CardData>& dealt = deal[spot].cards;
    for (std::size_t index = 0; index < std::max(now.size(), dealt.size()); ++index) {
      const std::string where =
          undone[spot].name + ", card " + std::to_string(index + 1) + " from the bottom: ";
      if (index >= dealt.size()) {
        faults.push_back(where + Describe(now[index]) + " lies there, the deal has no card there");
      } else if (index >= now.size()) {
        faults.push_back(where + "no card lies there, the deal has " + Describe(dealt[index]));
      } else if (now[index] != dealt[index]) {
        faults.push_back(where + Describe(now[index]) + " lies there, the deal has " +
                         Describe(dealt[index]));
      }
    }
  }
}

// The table a fresh app deals from the seed in the draw mode. A seed alone fixes a deal, so each is dealt
// once in a program.
std::optional<Table> DealOf(int seed, game::DrawMode drawMode) {
  static std::map<std::pair<int, game::DrawMode>, Table> deals;
  const auto key = std::make_pair(seed, drawMode);
  if (const auto dealt = deals.find(key); dealt != deals.end()) return dealt->second;
  StartLikeANewProgram();
  VelmoraApp app(HeadlessOptions());
  // After the app is made, which starts the shared state over, and before Play, which deals.
  const ChosenGameSeed chosenSeed(seed);
  game::Preferences::SaveDrawMode(drawMode);
  if (!EnterFromMainScreen(app, StoredMatchAnswer::NEW_MATCH) || !WaitUntilNothingMoves(app) ||
      game::Deck::GameSeed() != seed)
    return std::nullopt;
  return deals.emplace(key, TableOf(app)).first->second;
}

void CopyStore(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::copy_file(from, to);
  const std::filesystem::path log = StoreFileCopies::LogOf(from);
  if (std::filesystem::exists(log)) std::filesystem::copy_file(log, StoreFileCopies::LogOf(to));
}

void AppendPrefixed(Faults& all, const std::string& kind, const Faults& faults) {
  for (const std::string& fault : faults) all.push_back(kind + ": " + fault);
}

}  // namespace

std::vector<std::string> StoredMatchReport::Faults() const {
  std::vector<std::string> all;
  AppendPrefixed(all, "resume", resumeFaults);
  AppendPrefixed(all, "table", tableFaults);
  AppendPrefixed(all, "stored snapshot", snapshotFaults);
  AppendPrefixed(all, "undo to the deal", undoFaults);
  return all;
}

StoredMatchReport CheckStoredMatch(const std::filesystem::path& preferencesFile) {
  const engine::TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / preferencesFile.filename();
  CopyStore(preferencesFile, file);

  StoredMatchReport report;
  std::optional<Table> undone;
  {
    StartLikeANewProgram();
    VelmoraApp app(HeadlessOptions(file));
    undone = ResumeAndUndo(app, report);
    for (const engine::Log::Line& line : engine::Log::Captured()) {
      if (line.level != engine::Log::Level::INFO) report.warnings.push_back(line.text);
    }
  }
  if (undone) {
    const std::optional<Table> deal = DealOf(report.seed, report.drawMode);
    if (deal) {
      FindDifferencesFromTheDeal(*undone, *deal, report.undoFaults);
    } else {
      report.undoFaults.push_back("the deal of seed " + std::to_string(report.seed) +
                                  " did not come to rest");
    }
  }
  StartLikeANewProgram();
  return report;
}

}  // namespace scenario
