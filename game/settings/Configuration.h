/*
 * Describes the settings record: the initialisers are the defaults, Fields ties each member to its
 * stored name, and equality lets a save be skipped when nothing has changed.
 */
#pragma once

#include "engine/core/JsonRecord.h"
#include "game/settings/BackgroundType.h"
#include "game/settings/CardBackType.h"
#include "game/settings/CardFaceType.h"

namespace game {

// The player's settings, stored under "CONFIGURATION". A new record is what a first run plays with.
struct Configuration {
  bool MoveByTouching = true;
  bool RightHandedMode = true;
  bool SoundEffects = true;
  bool BackgroundMusic = true;
  // The type is qualified because the member bears the same name and hides it inside the struct.
  game::CardFaceType CardFaceType = game::CardFaceType::CLASSIC;
  game::CardBackType CardBackType = game::CardBackType::CLASSIC;
  game::BackgroundType BackgroundType = game::BackgroundType::DEFAULT;

  template <class V>
  void Fields(V& v) {
    using enum engine::JsonPresence;
    // The quoted names are the keys of the stored record; renaming one would cut it off from
    // records already saved.
    v("MoveByTouching", MoveByTouching, REQUIRED);
    v("RightHandedMode", RightHandedMode, REQUIRED);
    v("SoundEffects", SoundEffects, REQUIRED);
    v("BackgroundMusic", BackgroundMusic, REQUIRED);
    v("CardFaceType", CardFaceType, REQUIRED);
    v("CardBackType", CardBackType, REQUIRED);
    v("BackgroundType", BackgroundType, REQUIRED);
  }

  bool operator==(const Configuration&) const = default;
};

}  // namespace game
