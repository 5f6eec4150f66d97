#pragma once

#include "game/scoring/GameScoringType.h"

namespace game {

class GameAnimation;
class IGameScoreAnimation;
class IGameScreenView;
class PlayerMovementHandler;

// Shows a change of the score where it happened: the points fly from the card that earned them (a card
// reaching a foundation glints too), from the card just turned over for a reveal, or from the tool's
// button for an aid's cost. The screen view may be absent: the points then fly from the moved card.
class ScoreChangePresenter {
 public:
  struct Views {
    IGameScoreAnimation* scoreAnimation = nullptr;
    IGameScreenView* screenView = nullptr;
    GameAnimation* gameAnimation = nullptr;
  };

  static void Show(const Views& views, PlayerMovementHandler& history, int lastScore, int currentScore,
                   GameScoringType type);
};

}  // namespace game
