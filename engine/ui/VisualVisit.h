#pragma once

#include <optional>

#include "engine/ui/Rect.h"

namespace engine::ui {

class Visual;

// One visual met on the walk through a canvas, with what the objects above it make of it.
struct VisualVisit {
  Visual& visual;
  float groupAlpha;          // the product of the canvas groups' alphas above it
  bool blocksRaycasts;       // no canvas group above it lets touches through
  std::optional<Rect> clip;  // the screen rectangle the masks above cut it to
};

}  // namespace engine::ui
