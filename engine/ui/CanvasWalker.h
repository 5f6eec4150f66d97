#pragma once

#include <functional>

#include "engine/ui/VisualVisit.h"

namespace engine::ui {

class Canvas;

// Drawing and touching agree on what a canvas holds because both walk it here: every active, enabled
// visual in draw order (depth first, parent before children, children in sibling order, so later
// siblings lie on top), with the canvas groups and masks above it taken into account.
class CanvasWalker {
 public:
  static void Walk(const Canvas& canvas, const std::function<void(const VisualVisit&)>& visit);
};

}  // namespace engine::ui
