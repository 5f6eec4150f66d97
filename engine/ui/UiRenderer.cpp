/*
 * Hooks into the scene renderer's overlay and, for each canvas in draw order, refreshes the
 * layout, walks the visuals and turns each mesh into one draw command. Quads are clipped on their
 * way into the command, and their on-screen size is noted against the texture.
 */
#include "engine/ui/UiRenderer.h"

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/render/DrawnDetail.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/QuadClipper.h"
#include "engine/ui/Visual.h"

namespace engine::ui {

namespace {
// Size of the upright box around the quad: a 10 by 10 square turned by 45 degrees measures about
// 14.1 each way.
glm::vec2 ExtentOf(const UiQuad& quad) {
  glm::vec2 low = quad.corners[0];
  glm::vec2 high = quad.corners[0];
  for (const glm::vec2& corner : quad.corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return high - low;
}
}  // namespace

void UiRenderer::AttachTo(SceneRenderer& renderer) {
  // The hook holds a bare `this`, so this object must stay alive for as long as the renderer can
  // call it.
  renderer.SetOverlayDraw([this](RenderDevice& device) { Draw(device); });
}

void UiRenderer::Draw(RenderDevice& device) {
  if (Scene::HasCurrent()) Draw(Scene::Current(), device);
}

void UiRenderer::Draw(const Scene& scene, RenderDevice& device) {
  const glm::vec2 screen(device.DrawableSize());
  // One unit is one pixel, with the origin at the bottom left and y growing upwards.
  const glm::mat4 pixels = glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f);
  for (Canvas* canvas : Canvas::InDrawOrder(scene)) {
    canvas->Refresh(device.DrawableSize());
    CanvasWalker::Walk(*canvas, [&](const VisualVisit& visit) {
      const VisualMesh mesh = visit.visual.BuildMesh(device, visit.groupAlpha);
      if (mesh.quads.empty()) return;
      DrawCommand command;
      command.texture = mesh.texture;
      command.viewProjection = pixels;
      command.label = visit.visual.Object().Name();
      for (const UiQuad& quad : mesh.quads) {
        // A picture drawn smaller than its pixels (a phone's canvas scaled down) holds only what it shows.
        if (mesh.texture != nullptr) NoteDrawnSize(*mesh.texture, quad.uvRect, ExtentOf(quad));
        QuadClipper::Append(quad, visit.clip, command);
      }
      // Clipping can leave nothing of the quads, and then there is no command to send.
      if (!command.indices.empty()) device.Draw(command);
    });
  }
}

}  // namespace engine::ui
