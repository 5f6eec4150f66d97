#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/killsoak/SessionAction.h"
#include "tests/killsoak/SessionFavour.h"
#include "tests/scenario/ScenarioMouse.h"

class VelmoraApp;

namespace game {
class Card;
class TableSpot;
}  // namespace game

namespace killsoak {

class Journal;
class PacedFrames;

// A seeded random player of the whole app, through SDL's queue: the desktop keys for draw, undo, wand, tip,
// auto-complete and new game, the mouse for drags and taps of cards, and the back key out to the main screen
// and Play back in. It journals each action before its
// first event and the stored state once the table rests again, and checks at every rest that the table
// holds and is stored as it lies. It plays until it is killed.
class RandomSession {
 public:
  RandomSession(VelmoraApp& app, Journal& journal, PacedFrames& frames, std::uint32_t seed,
                SessionFavour favour);

  // The launch was journalled before the app was made; this waits for its match and plays on. With the LINE
  // favour it first plays the winning line's last moves, on the match the line's opening left. Returns only
  // when the table stops coming to rest, with that fault journalled.
  void Play();
  // The launch, the restart to the winning line's deal, and the line but for its last moves: the way to a
  // win, at whatever pace the frames are given. False when the table stops coming to rest.
  [[nodiscard]] bool PlayTheLineOpening();
  // Through the main screen, resuming the stored match when there is one.
  [[nodiscard]] bool EnterTheMatch();

 private:
  enum class Settled { AT_REST, WON, STUCK };

  // A drag or tap chosen before it is journalled, so that the journal names the card and the spot.
  struct CardAction {
    game::Card* card = nullptr;
    game::TableSpot* spot = nullptr;
  };

  // The line's moves [from, to). False when the table stops coming to rest; a line that loses its way ends
  // early, with the fault journalled, and the session goes on.
  [[nodiscard]] bool PlayLineMoves(std::size_t from, std::size_t to);
  void PlayRandomAction();
  SessionAction ChooseAction();
  CardAction ChooseDrag();
  CardAction ChooseTap();
  void PressActionKey(SessionAction action);
  // The key's question answered yes by Enter, once any popup that was up has been closed; false, with the
  // fault journalled, when no question came.
  bool AnswerYes(SDL_Keycode key);
  // Out to the main screen by the back key and in again by Play, resuming the kept match.
  void LeaveAndComeBack();
  // Frames until a popup is shown (or none is), and then until the interface takes the next press.
  [[nodiscard]] bool WaitForPopup(bool shown);

  void AboutTo(SessionAction action, std::string detail = {});
  // Frames until the table rests (and the input gates take the next action) or the won match has closed;
  // then the stored state goes to the journal, with whatever is wrong at that rest.
  [[nodiscard]] bool SettleAndJournal();
  Settled Settle();
  void JournalRest(bool won);
  // After a win the closing screen waits for the player; the next match is dealt when they ask for it.
  [[nodiscard]] bool IdleAndDealAfterWin();
  void Idle(double seconds);

  std::vector<game::Card*> ReachableCards() const;
  bool Chance(double probability);
  template <class T>
  T* Pick(const std::vector<T*>& from);

  VelmoraApp& app_;
  Journal& journal_;
  PacedFrames& frames_;
  scenario::ScenarioMouse mouse_;
  std::mt19937 random_;
  SessionFavour favour_;
};

}  // namespace killsoak
