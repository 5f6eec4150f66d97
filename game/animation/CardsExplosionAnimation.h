#pragma once

#include <vector>

namespace game {

class Card;

// The explosion: a blast just behind the cards' midst (the foundations, on a won table) throws every card
// out, each from a slightly different point of it, tumbling, without gravity; the air slows them to a drift
// until the table is cleared. It makes no tweens.
class CardsExplosionAnimation {
 public:
  static constexpr float EXPLOSION_FORCE = 50.0f;
  static constexpr float EXPLOSION_RADIUS = 100.0f;
  // Behind the cards, which lie at z 0 and nearer the camera: they are thrown out across the screen and
  // somewhat towards the viewer.
  static constexpr float BLAST_Z = 0.8f;
  // How far from the cards' midst each card's blast point may lie, across and up the table.
  static constexpr float BLAST_SPREAD = 2.0f;
  // The blast acts for one physics step: on a card this light it throws the card across the screen in a
  // fraction of a second, where a heavy one would only creep.
  static constexpr float CARD_MASS = 0.1f;
  // Slows the burst to a slow drift within a few seconds, most cards still in view, tumbling on.
  static constexpr float AIR_DRAG = 1.1f;
  // Each card tumbles at a speed of its own, in radians a second, about an axis of its own.
  static constexpr float MIN_SPIN = 3.0f;
  static constexpr float MAX_SPIN = 9.0f;

  void StartAnimation(const std::vector<Card*>& cards) const;
};

}  // namespace game
