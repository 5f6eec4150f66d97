#pragma once

#include <array>
#include <functional>

#include "game/animation/EndGameAnimation.h"

class VelmoraApp;

namespace game {
class Deck;
}

namespace e2e {

// The five celebrations, each with a seed whose first draw picks it and a sign that it, and no other,
// plays a few seconds in.
struct Celebration {
  const char* name;
  game::EndGameAnimation::Celebration celebration;
  int seed;
  std::function<bool(const game::EndGameAnimation&, const game::Deck&)> playing;
};
const std::array<Celebration, 5>& Celebrations();
bool Burning(const game::EndGameAnimation& endGame, const game::Deck& deck);
bool Drifting(const game::EndGameAnimation& endGame, const game::Deck& deck);

game::EndGameAnimation& EndGame(VelmoraApp& app);

// As a new match would (the camera back, the table and the last celebration cleared), then every suit ace
// to king straight onto its foundation, stepping frames with `step`.
void PutEveryCardHome(VelmoraApp& app, const std::function<void()>& step);

}  // namespace e2e
