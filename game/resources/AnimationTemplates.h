#pragma once

#include "game/resources/PoolTemplate.h"

namespace game {

// The effect objects the animation repository lends out, as the scene makes them.
struct AnimationTemplates {
  // Carries a GameScoreBalloonAnimation.
  PoolTemplate scoreBalloon;
  PoolTemplate cardGlintLayer;
  // Carries an Animator that reacts to CardShineLayer::TRIGGER_HIDE_CARD_SHINNING.
  PoolTemplate cardShineLayer;
  PoolTemplate cardSelectionLayer;
};

}  // namespace game
