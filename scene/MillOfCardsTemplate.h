#pragma once

#include "engine/core/Scene.h"

namespace scene {

// The mill: a tower of cards under a pointed roof, and on top a propeller of four blades of cards around a
// hub card, all turning together. The cards it has no room for are blown away.
engine::Template MillOfCardsTemplate();

}  // namespace scene
