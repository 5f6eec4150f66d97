#include "tests/killsoak/RandomSession.h"

#include <SDL_keycode.h>

#include <array>
#include <numeric>
#include <optional>
#include <utility>

#include "app/VelmoraApp.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/store/PreferenceStore.h"
#include "game/input/InputChecker.h"
#include "game/rules/PlayerMovement.h"
#include "game/rules/PlayerMovementHandler.h"
#include "game/rules/Solutioner.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/settings/PlayerMovementRecord.h"
#include "game/settings/Preferences.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/GameHandler.h"
#include "game/table/Pile.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"
#include "tests/killsoak/Journal.h"
#include "tests/killsoak/PacedFrames.h"
#include "tests/killsoak/StoreFile.h"
#include "tests/scenario/ChosenGameSeed.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/TableInvariants.h"
#include "tests/scenario/TableRest.h"
#include "tests/scenario/WinningLine.h"

namespace killsoak {

namespace {

using enum SessionAction;

// Two minutes of game time: every deal, undo and auto-complete ends well within it.
constexpr int MOST_FRAMES_TO_SETTLE = 7200;
// The winning line's moves that the session itself plays; the opening plays the others.
constexpr std::size_t PACED_LINE_MOVES = 6;
// A won match sits on its closing screen this long before the player asks for the next one.
constexpr double LEAST_SECONDS_AFTER_WIN = 1.0;
constexpr double MOST_SECONDS_AFTER_WIN = 4.0;
// Longer than the interface's least interval between two presses.
constexpr double GATE_SECONDS = game::InputChecker::MINIMUM_UI_INPUT_INTERVAL + 0.05;
// How often a drag or a tap plays the move the tip would show, rather than any card anywhere.
constexpr double PLAYS_THE_TIP = 0.7;

struct Weight {
  SessionAction action;
  int weight;
};

// How often each action comes, before the favour: mostly cards moved and drawn, now and then an aid, and
// rarely a new deal or a way out to the main screen and back.
constexpr std::array BASE_WEIGHTS{
    Weight{DRAG, 28}, Weight{TAP, 14},          Weight{DRAW, 20},    Weight{UNDO, 12}, Weight{TIP, 6},
    Weight{WAND, 6},  Weight{AUTO_COMPLETE, 2}, Weight{NEW_GAME, 2}, Weight{LEAVE, 2},
};
// The favoured action's weight, against about ninety for all the others together.
constexpr int FAVOURED_WEIGHT = 40;

std::optional<SessionAction> FavouredAction(SessionFavour favour) {
  switch (favour) {
    case SessionFavour::UNDO:
      return UNDO;
    case SessionFavour::DRAW:
      return DRAW;
    case SessionFavour::WAND:
      return WAND;
    case SessionFavour::DEAL:
      return NEW_GAME;
    case SessionFavour::SCREENS:
      return LEAVE;
    case SessionFavour::NONE:
    case SessionFavour::LINE:
      break;
  }
  return std::nullopt;
}

SessionAction ActionOf(scenario::Step step) {
  switch (step) {
    case scenario::Step::DRAW:
      return DRAW;
    case scenario::Step::DRAG:
    case scenario::Step::ILLEGAL_DROP:
      return DRAG;
    case scenario::Step::TAP:
      return TAP;
    case scenario::Step::UNDO:
      return UNDO;
    case scenario::Step::AUTO_COMPLETE:
      return AUTO_COMPLETE;
  }
  return DRAG;
}

// "FOUR DIAMONDS to Pile1 (winning line, move 7 of 73)": the action's own name leads the journal line.
std::string LineMoveDetail(const scenario::Move& move, std::size_t index, std::size_t moves) {
  std::string detail = move.card != nullptr ? move.card : "";
  if (move.to != nullptr) detail += std::string(detail.empty() ? "" : " ") + "to " + move.to;
  if (move.step == scenario::Step::ILLEGAL_DROP) detail += ", refused";
  return detail + (detail.empty() ? "" : " ") + "(winning line, move " + std::to_string(index + 1) + " of " +
         std::to_string(moves) + ")";
}

bool EveryCardOnAFoundation(VelmoraApp& app) {
  const game::Deck& deck = *app.Table().deck;
  if (deck.AreThereDettachedCards()) return false;
  for (const game::Card* card : deck.GetAllCards()) {
    if (dynamic_cast<const game::Foundation*>(card->GetTableSpot()) == nullptr) return false;
  }
  return true;
}

game::PlayerMovementRecord RecordOf(const game::PlayerMovement& movement) {
  return {movement.carsdName,        movement.oldTableSpotName,
          movement.newTableSpotName, static_cast<int>(movement.playerMovementType),
          movement.needsFlip,        movement.oldCardOrder};
}

// The history is only worth resuming if the stored copy is the game's own at every rest.
std::optional<std::string> StoredHistoryFault(VelmoraApp& app) {
  const std::vector<game::PlayerMovementRecord> stored = game::Preferences::GetPlayerMovements();
  std::vector<game::PlayerMovementRecord> played;
  for (const game::PlayerMovement& movement : app.Table().playerMovementHandler->GetAllMovements())
    played.push_back(RecordOf(movement));
  if (stored == played) return std::nullopt;
  std::size_t same = 0;
  while (same < stored.size() && same < played.size() && stored[same] == played[same]) ++same;
  return "at rest the stored history has " + std::to_string(stored.size()) + " movements and the game's " +
         std::to_string(played.size()) + "; they part after movement " + std::to_string(same);
}

std::string NameOf(const game::Card& card) { return card.Object().Name(); }
std::string NameOf(const game::TableSpot& spot) { return spot.Object().Name(); }

}  // namespace

RandomSession::RandomSession(VelmoraApp& app, Journal& journal, PacedFrames& frames, std::uint32_t seed,
                             SessionFavour favour)
    : app_(app),
      journal_(journal),
      frames_(frames),
      mouse_(app, [&frames] { frames.Step(); }),
      random_(seed),
      favour_(favour) {}

void RandomSession::Play() {
  if (!EnterTheMatch()) return;
  if (!SettleAndJournal()) return;
  const std::size_t lineMoves = scenario::TheWinningLine().moves.size();
  if (favour_ == SessionFavour::LINE && !PlayLineMoves(lineMoves - PACED_LINE_MOVES, lineMoves)) return;
  for (;;) {
    PlayRandomAction();
    if (!SettleAndJournal()) return;
  }
}

bool RandomSession::EnterTheMatch() {
  // As a player opens the game: Play on the main screen, and Yes when it offers the match left last time.
  if (scenario::EnterFromMainScreen(app_, scenario::StoredMatchAnswer::RESUME, [this] { frames_.Step(); }))
    return true;
  journal_.Write(JournalEntry::Fault("the main screen did not open a match"));
  return false;
}

bool RandomSession::PlayTheLineOpening() {
  if (!EnterTheMatch()) return false;
  if (!SettleAndJournal()) return false;
  const scenario::WinningLine& line = scenario::TheWinningLine();
  {
    // The restart deals the chosen seed; later deals draw their own again.
    const scenario::ChosenGameSeed chosenSeed(line.seed);
    // The restart deals in the line's modes, chosen as part of it.
    AboutTo(RESTART, "to the winning line's deal");
    game::Preferences::SaveDrawMode(line.drawMode);
    game::Preferences::SaveVegasMode(false);
    PressActionKey(RESTART);
    if (!SettleAndJournal()) return false;
  }
  return PlayLineMoves(0, line.moves.size() - PACED_LINE_MOVES);
}

bool RandomSession::PlayLineMoves(std::size_t from, std::size_t to) {
  const scenario::WinningLine& line = scenario::TheWinningLine();
  for (std::size_t index = from; index < to; ++index) {
    const scenario::Move& move = line.moves[index];
    AboutTo(ActionOf(move.step), LineMoveDetail(move, index, line.moves.size()));
    try {
      // The line's own mouse waits for the rest (or the close of the won match) before the journal does.
      if (!mouse_.Play(move)) {
        journal_.Write(JournalEntry::Fault("the winning line's move " + std::to_string(index + 1) + " (" +
                                           scenario::Describe(move) + ") did not come to rest"));
        return false;
      }
    } catch (const std::out_of_range& missing) {
      // A card or spot the line names is not where the line expects it: the table is not the line's.
      journal_.Write(JournalEntry::Fault(std::string("the winning line lost its way: ") + missing.what()));
      return true;
    }
    if (!SettleAndJournal()) return false;
  }
  return true;
}

void RandomSession::PlayRandomAction() {
  const SessionAction action = ChooseAction();
  if (action == DRAG || action == TAP) {
    const CardAction chosen = action == DRAG ? ChooseDrag() : ChooseTap();
    if (chosen.card != nullptr && (action == TAP || chosen.spot != nullptr)) {
      const glm::vec3 grab = scenario::ScenarioMouse::GrabPoint(*chosen.card);
      if (action == DRAG) {
        AboutTo(DRAG, NameOf(*chosen.card) + " to " + NameOf(*chosen.spot));
        mouse_.Drag(grab, scenario::ScenarioMouse::DropPoint(*chosen.spot));
      } else {
        AboutTo(TAP, NameOf(*chosen.card));
        mouse_.Tap(grab);
      }
      return;
    }
  }
  if (action == LEAVE) {
    AboutTo(LEAVE);
    LeaveAndComeBack();
    return;
  }
  // With no card in reach a drag or tap becomes a draw, which always has something to do.
  const SessionAction keyAction = action == DRAG || action == TAP ? DRAW : action;
  AboutTo(keyAction);
  PressActionKey(keyAction);
}

SessionAction RandomSession::ChooseAction() {
  std::vector<Weight> weights(BASE_WEIGHTS.begin(), BASE_WEIGHTS.end());
  const std::optional<SessionAction> favoured = FavouredAction(favour_);
  game::GameHandler& match = app_.Match();
  // A wand spent for this match leaves a new deal as the way to use it again.
  const bool wandSpent = favoured == WAND && !match.IsMagicWandAvailable();
  for (Weight& weight : weights) {
    if (weight.action == favoured && !wandSpent) weight.weight = FAVOURED_WEIGHT;
    if (weight.action == NEW_GAME && wandSpent) weight.weight = FAVOURED_WEIGHT / 2;
  }
  const int total = std::accumulate(weights.begin(), weights.end(), 0,
                                    [](int sum, const Weight& weight) { return sum + weight.weight; });
  int draw = std::uniform_int_distribution<int>(0, total - 1)(random_);
  for (const Weight& weight : weights) {
    if (draw < weight.weight) return weight.action;
    draw -= weight.weight;
  }
  return DRAW;
}

RandomSession::CardAction RandomSession::ChooseDrag() {
  game::TableSpot* destination = nullptr;
  const std::vector<game::Card*> tip = app_.Match().solutioner->FindTip(destination);
  if (!tip.empty() && destination != nullptr && Chance(PLAYS_THE_TIP)) return {tip.back(), destination};
  const game::TableSpots& spots = *app_.Table().tableSpots;
  std::vector<game::TableSpot*> targets(spots.piles.begin(), spots.piles.end());
  targets.insert(targets.end(), spots.foundations.begin(), spots.foundations.end());
  return {Pick(ReachableCards()), Pick(targets)};
}

RandomSession::CardAction RandomSession::ChooseTap() {
  game::TableSpot* destination = nullptr;
  const std::vector<game::Card*> tip = app_.Match().solutioner->FindTip(destination);
  if (!tip.empty() && Chance(PLAYS_THE_TIP)) return {tip.back(), nullptr};
  return {Pick(ReachableCards()), nullptr};
}

void RandomSession::PressActionKey(SessionAction action) {
  switch (action) {
    case DRAW:
      mouse_.PressKey(SDLK_d);
      break;
    case UNDO:
      mouse_.PressKey(SDLK_z);
      break;
    case WAND:
      mouse_.PressKey(SDLK_w);
      break;
    case TIP:
      mouse_.PressKey(SDLK_t);
      break;
    case AUTO_COMPLETE:
      mouse_.PressKey(SDLK_a);
      break;
    // Both ask first; Enter answers yes.
    case NEW_GAME:
      AnswerYes(SDLK_n);
      break;
    case RESTART:
      AnswerYes(SDLK_r);
      break;
    case START:
    case NEW_GAME_AFTER_WIN:
    case DRAG:
    case TAP:
    case LEAVE:
      break;
  }
}

bool RandomSession::AnswerYes(SDL_Keycode key) {
  // A popup still up (a notice, the auto-complete's offer) would take the Enter meant for the question: the
  // back key closes it first.
  if (app_.Popups().handler->IsPopupVisible()) {
    mouse_.PressKey(SDLK_ESCAPE);
    if (!WaitForPopup(false)) {
      journal_.Write(JournalEntry::Fault("the back key did not close the popup that was up"));
      return false;
    }
  }
  mouse_.PressKey(key);
  if (!WaitForPopup(true)) {
    journal_.Write(JournalEntry::Fault("the key asked nothing"));
    return false;
  }
  mouse_.PressKey(SDLK_RETURN);
  return true;
}

void RandomSession::LeaveAndComeBack() {
  // The back key asks whether to leave the match, which is kept.
  if (!AnswerYes(SDLK_ESCAPE)) return;
  if (!scenario::WaitForMainScreen(app_, [this] { frames_.Step(); })) {
    journal_.Write(JournalEntry::Fault("the back key and its Yes did not lead to the main screen"));
    return;
  }
  if (!scenario::EnterFromMainScreen(app_, scenario::StoredMatchAnswer::RESUME, [this] { frames_.Step(); }))
    journal_.Write(JournalEntry::Fault("the main screen did not put the kept match back"));
}

bool RandomSession::WaitForPopup(bool shown) {
  const game::PopupHandler& popups = *app_.Popups().handler;
  for (int frame = 0; frame < MOST_FRAMES_TO_SETTLE && popups.IsPopupVisible() != shown; ++frame)
    frames_.Step();
  if (popups.IsPopupVisible() != shown) return false;
  // The interface takes no second press within its least interval of the first.
  const double reachedAt = engine::Time::Steady();
  while (engine::Time::Steady() - reachedAt < GATE_SECONDS) frames_.Step();
  return true;
}

void RandomSession::AboutTo(SessionAction action, std::string detail) {
  journal_.Write(JournalEntry::AboutTo(action, std::move(detail)));
}

bool RandomSession::SettleAndJournal() {
  switch (Settle()) {
    case Settled::AT_REST:
      JournalRest(false);
      return true;
    case Settled::WON:
      JournalRest(true);
      return IdleAndDealAfterWin();
    case Settled::STUCK:
      break;
  }
  journal_.Write(JournalEntry::Fault("the table did not come to rest"));
  return false;
}

RandomSession::Settled RandomSession::Settle() {
  for (int frame = 0; frame < MOST_FRAMES_TO_SETTLE; ++frame) {
    if (scenario::TableAtRest(app_)) {
      return scenario::WaitUntilAtRest(app_, [this] { frames_.Step(); }) ? Settled::AT_REST : Settled::STUCK;
    }
    if (EveryCardOnAFoundation(app_)) return mouse_.WaitUntilMatchClosed() ? Settled::WON : Settled::STUCK;
    frames_.Step();
  }
  return Settled::STUCK;
}

void RandomSession::JournalRest(bool won) {
  StoredState state = StoreFile::ReadFrom(engine::PreferenceStore::Current());
  state.Won = won;
  std::vector<std::string> faults;
  if (won) {
    if (!state.SavedGame.empty()) faults.push_back("the won match is still stored once it has closed");
  } else {
    faults = scenario::TableFaults(app_.Table());
    const std::vector<std::string> storedFaults = scenario::StoredSnapshotFaults(app_.Table());
    faults.insert(faults.end(), storedFaults.begin(), storedFaults.end());
    if (std::optional<std::string> historyFault = StoredHistoryFault(app_)) faults.push_back(*historyFault);
  }
  for (const std::string& fault : faults) journal_.Write(JournalEntry::Fault("at rest: " + fault));
  journal_.Write(JournalEntry::Rest(std::move(state)));
}

bool RandomSession::IdleAndDealAfterWin() {
  Idle(std::uniform_real_distribution<double>(LEAST_SECONDS_AFTER_WIN, MOST_SECONDS_AFTER_WIN)(random_));
  AboutTo(NEW_GAME_AFTER_WIN);
  // The player goes on from the end-of-match screen: its New game, or the back key and then Play on the
  // main screen.
  if (std::bernoulli_distribution(0.5)(random_)) {
    if (!mouse_.DealFromEndGameScreen()) {
      journal_.Write(JournalEntry::Fault("New game on the end-of-match screen did not deal a match"));
      return false;
    }
    return SettleAndJournal();
  }
  mouse_.PressKey(SDLK_ESCAPE);
  if (!scenario::EnterFromMainScreen(app_, scenario::StoredMatchAnswer::NEW_MATCH,
                                     [this] { frames_.Step(); })) {
    journal_.Write(JournalEntry::Fault("the main screen did not open a match after the win"));
    return false;
  }
  return SettleAndJournal();
}

void RandomSession::Idle(double seconds) {
  const double until = engine::Time::UnscaledSinceStart() + seconds;
  while (engine::Time::UnscaledSinceStart() < until) frames_.Step();
}

std::vector<game::Card*> RandomSession::ReachableCards() const {
  const game::TableSpots& spots = *app_.Table().tableSpots;
  std::vector<game::Card*> reachable;
  for (const game::Pile* pile : spots.piles) {
    const std::vector<game::Card*> faceUp = pile->GetRevealedCards();
    reachable.insert(reachable.end(), faceUp.begin(), faceUp.end());
  }
  if (game::Card* top = spots.waste->GetTopCard()) reachable.push_back(top);
  for (const game::Foundation* foundation : spots.foundations) {
    if (game::Card* top = foundation->GetTopCard()) reachable.push_back(top);
  }
  return reachable;
}

bool RandomSession::Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

template <class T>
T* RandomSession::Pick(const std::vector<T*>& from) {
  if (from.empty()) return nullptr;
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
}

}  // namespace killsoak
