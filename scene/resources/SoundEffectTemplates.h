#pragma once

#include "game/resources/SoundEffect.h"

namespace scene {

// The sixteen effect templates, each an object with an audio source for its clip. Every clip is loaded
// once, here, and shared by all the copies of its pool: a missing clip logs one line now and its sound
// stays silent.
game::SoundEffectTemplates LoadSoundEffectTemplates();

}  // namespace scene
