#pragma once

namespace game {

// The timing every card motion shares, so that moves, flips and fan steps feel like one hand.
struct AnimationParams {
  // One card move, one card flip, one waste-fan step, one camera move.
  static constexpr float ANIMATION_DURATION = 0.2f;
  // The stagger between successive cards when many move one after the other.
  static constexpr float ANIMATION_INTERVAL = 0.02f;
};

}  // namespace game
