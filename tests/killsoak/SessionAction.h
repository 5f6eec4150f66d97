#pragma once

#include <optional>
#include <string_view>

namespace killsoak {

// What the played session is about to do; the journal names it so that a kill can be judged against it.
enum class SessionAction {
  // The app is launched on the store: the stored match resumes, or a new one is dealt.
  START,
  // A click on the stock, or the draw key: a draw, or the waste taken back when the stock is empty.
  DRAW,
  UNDO,
  WAND,
  TIP,
  AUTO_COMPLETE,
  // The new-game key: the match in progress is thrown away and another one dealt.
  NEW_GAME,
  // The restart key: the same deal again.
  RESTART,
  // A won match's "new game", which its closing screen would offer.
  NEW_GAME_AFTER_WIN,
  // A card carried to a spot with the mouse, taken back when the spot refuses it.
  DRAG,
  // A short click on a card, which sends it where the game finds it a place.
  TAP,
  // Out of the match to the main screen by the back key (the match kept), and back in by Play and the
  // stored match's Yes: screen changes only, which store nothing new.
  LEAVE,
};

// Each is one word, so that it leads its journal line.
std::string_view SessionActionName(SessionAction action);
std::optional<SessionAction> SessionActionNamed(std::string_view name);

// The actions that may end with a new deal on the table (the launch deals when nothing resumes).
bool MayDealAMatch(SessionAction action);

}  // namespace killsoak
