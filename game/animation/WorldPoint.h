#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks the place and attitude of one card in a figure of cards: its object's world position and rotation.
// A figure's markers, in hierarchy order, are the order in which the cards arrive.
class WorldPoint : public engine::Component {};

}  // namespace game
