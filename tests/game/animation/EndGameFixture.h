#pragma once

#include <vector>

#include "game/animation/EndGameAnimation.h"
#include "scene/CameraRig.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {

// The table won: every suit ace to king on its own foundation, with the celebrations, the effect pools and
// the camera rig built as the app builds them.
class EndGameFixture : public TableFixture {
 protected:
  EndGameFixture();

  void Start(EndGameAnimation::Celebration celebration);
  // Every suit ace to king on its own foundation.
  void WinTheTable();
  // What Clear follows in the match controller: the deck takes every card back first.
  void ClearTheTable();
  // The foundation's cards from the top card down.
  std::vector<Card*> TopFirst(int foundation) const;
  // Lent embers: those burning on a card.
  int EmbersOnCards() const;

  scene::CameraRig rig;
  EndGameAnimation* endGame = nullptr;
};

}  // namespace game::testing
