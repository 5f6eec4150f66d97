#pragma once

#include <array>
#include <cstddef>

#include "game/resources/PoolTemplate.h"

namespace game {

// The game's short sounds, one pool each. The card move and the card flip come in two variants.
enum class SoundEffect {
  GENERIC_BUTTON_CLICK,
  SHOW_HIDE_LAYERED_SCREEN,
  SHUFFLE_CARDS,
  DISTRIBUTE_CARDS,
  REVEAL_PILES_TOP_CARDS,
  TIP_CLICK,
  TIP_ANIMATION_END,
  MAGIC_WAND_CLICK,
  MAGIC_WAND_CARD_REVEAL,
  UNDO_CLICK,
  REPLENISH,
  CARD_MOVED_TO_FOUNDATION,
  MOVING_CARD_1,
  MOVING_CARD_2,
  FLIPPING_CARD_1,
  FLIPPING_CARD_2,
};

inline constexpr std::size_t SOUND_EFFECT_COUNT = 16;

constexpr std::size_t IndexOf(SoundEffect effect) { return static_cast<std::size_t>(effect); }

// One template per sound, in the order of SoundEffect; each carries an AudioSource with its clip.
using SoundEffectTemplates = std::array<PoolTemplate, SOUND_EFFECT_COUNT>;

}  // namespace game
