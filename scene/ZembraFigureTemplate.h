#pragma once

#include "engine/core/Scene.h"

namespace scene {

// The ZEMBRA figure: a five-pointed star of cards, its edges laid end to end and a ring of cards at its
// heart. Fewer markers than cards: the lowest cards stay on the foundations.
engine::Template ZembraFigureTemplate();

}  // namespace scene
