/*
 * Goes through the canvases from front to back and returns the last raycast target hit in the
 * first canvas that has one.
 */
#include "engine/ui/UiRaycaster.h"

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Visual.h"

namespace engine::ui {

Visual* UiRaycaster::TopMostAt(const Scene& scene, glm::vec2 screenPoint) {
  const std::vector<Canvas*> canvases = Canvas::InDrawOrder(scene);
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (!(*canvas)->BlocksRaycasts()) continue;
    (*canvas)->Refresh();
    Visual* top = nullptr;
    CanvasWalker::Walk(**canvas, [&](const VisualVisit& visit) {
      if (!visit.blocksRaycasts || !visit.visual.IsRaycastTarget()) return;
      if (visit.clip && !visit.clip->Contains(screenPoint)) return;
      // The walk goes in drawing order, so a later hit replaces an earlier one and `top` ends as
      // the visual drawn over the others.
      if (visit.visual.HitTest(screenPoint)) top = &visit.visual;
    });
    if (top != nullptr) return top;
  }
  return nullptr;
}

}  // namespace engine::ui
