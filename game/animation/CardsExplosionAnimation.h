#pragma once

#include <vector>

namespace game {

class Card;

// The explosion: every card gets a body without gravity and one push away from a blast just behind it,
// each from a slightly different point, and drifts off until the table is cleared. It makes no tweens.
class CardsExplosionAnimation {
 public:
  static constexpr float EXPLOSION_FORCE = 50.0f;
  static constexpr float EXPLOSION_RADIUS = 100.0f;
  // Behind the cards, which lie at z 0 and nearer the camera.
  static constexpr float BLAST_Z = 1.0f;
  static constexpr float MIN_BLAST_OFFSET = -1.0f;
  static constexpr float MAX_BLAST_OFFSET = 3.0f;

  void StartAnimation(const std::vector<Card*>& cards) const;
};

}  // namespace game
