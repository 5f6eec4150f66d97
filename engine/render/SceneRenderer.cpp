/*
 * Draws a frame between the device's BeginFrame and EndFrame: the sky, then the registered
 * drawables in sorted order, then the overlay. DrawSky keeps its last command to notice a moving
 * sky, and NeedsFrame turns that into the time of the next frame. DrawWorld sorts only when a key
 * has changed and submits the drawables through the batcher, which is also handed lastFrame_, the
 * list FindDrawn searches.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

namespace {
DrawCommand SkyCommand(const Camera& camera, const Material& material, float aspect) {
  DrawCommand command;
  command.shader = ShaderKind::SKY;
  command.viewProjection = camera.DirectionViewProjection(aspect);
  const glm::vec4 white(1.0f);
  // Two triangles cover the whole of clip space. The corners at y = 1 get v = 0, as v = 0 is the
  // top row of a texture.
  command.vertices = {{{-1, -1, 0}, {0, 1}, white},
                      {{1, -1, 0}, {1, 1}, white},
                      {{1, 1, 0}, {1, 0}, white},
                      {{-1, 1, 0}, {0, 0}, white}};
  command.indices = {0, 1, 2, 0, 2, 3};
  command.properties = material.Floats();
  command.colorProperties = material.Colors();
  command.label = "sky";
  return command;
}
}  // namespace

void SceneRenderer::RenderFrame() {
  const Camera* camera = Camera::Main();
  const glm::vec2 screenSize(device_.DrawableSize());
  device_.BeginFrame(camera != nullptr ? camera->BackgroundColor() : Color{0, 0, 0, 1});
  if (camera != nullptr) {
    // Cleared whenever a camera is there, so that losing it again logs again, but only once for
    // each such stretch.
    warnedNoCamera_ = false;
    DrawSky(*camera, screenSize);
    DrawWorld(*camera, screenSize);
  } else {
    // Without this, FindDrawn would still report sprites of an earlier frame and NeedsFrame would
    // keep asking for frames for a sky no longer drawn.
    lastFrame_.clear();
    lastSky_.reset();
    skyChangedAt_.reset();
    if (!warnedNoCamera_) {
      warnedNoCamera_ = true;
      Log::Warning("No main camera: the world is not drawn");
    }
  }
  // Runs last, so it lies over the world, and also when there is no camera.
  if (overlay_) overlay_(device_);
  device_.EndFrame();
}

// The result points into lastFrame_ and is good only until that list changes. Of several sprites
// with the same object name, the first is returned.
const DrawnSprite* SceneRenderer::FindDrawn(std::string_view objectName) const {
  auto found = std::find_if(lastFrame_.begin(), lastFrame_.end(), [objectName](const DrawnSprite& drawn) {
    return drawn.objectName == objectName;
  });
  return found != lastFrame_.end() ? &*found : nullptr;
}

// A sky that changed in the last frame asks for another one a fixed interval later. If that frame
// finds it unchanged, skyChangedAt_ is reset and the asking stops.
FrameDemand SceneRenderer::NeedsFrame() const {
  if (!skyChangedAt_) return FrameDemand::None();
  return FrameDemand::AtUnscaled(*skyChangedAt_ + 1.0 / ANIMATED_SKY_FRAMES_PER_SECOND);
}

void SceneRenderer::DrawSky(const Camera& camera, glm::vec2 screenSize) {
  if (camera.SkyMaterial() == nullptr) {
    lastSky_.reset();
    skyChangedAt_.reset();
    return;
  }
  DrawCommand sky = SkyCommand(camera, *camera.SkyMaterial(), screenSize.x / screenSize.y);
  // With no sky before it, a first sky counts as unchanged. A turning camera counts as a change,
  // since it alters viewProjection.
  const bool changed = lastSky_ && (sky.properties != lastSky_->properties ||
                                    sky.colorProperties != lastSky_->colorProperties ||
                                    sky.viewProjection != lastSky_->viewProjection);
  if (changed) {
    skyChangedAt_ = Time::UnscaledSinceStart();
  } else {
    skyChangedAt_.reset();
  }
  // Must come before the move below, which takes the vertices and properties out of `sky`.
  device_.Draw(sky);
  lastSky_ = std::move(sky);
}

void SceneRenderer::DrawWorld(const Camera& camera, glm::vec2 screenSize) {
  const glm::vec3 cameraPosition = camera.Position();
  const glm::vec3 forward = camera.Forward();
  const std::vector<WorldDrawable*>& registered = WorldDrawable::Registered();
  freshKeys_.clear();
  for (std::size_t i = 0; i < registered.size(); ++i) {
    const WorldDrawable* drawable = registered[i];
    // Depth is measured along the view direction, not as straight distance: with the camera at z =
    // 10 looking down -z, whatever sits at z = 0 has depth 10, however far to the side.
    freshKeys_.push_back({drawable, SortingLayers::IndexOf(drawable->SortingLayerName()),
                          drawable->SortingOrder(),
                          glm::dot(drawable->SortingPosition() - cameraPosition, forward), i});
  }
  // A still table sorts to the same order as the frame before: only a change of any key sorts again.
  if (freshKeys_ != keys_) {
    // keys_ stays in registration order, because the next frame's keys are built in that order and
    // compared with it. The sort therefore works on the copy in drawOrder_.
    keys_.swap(freshKeys_);
    drawOrder_.assign(keys_.begin(), keys_.end());
    // Ties go by registration, so the order is the same as a stable sort's.
    std::sort(drawOrder_.begin(), drawOrder_.end(), [](const SortKey& a, const SortKey& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      // Within a layer and order the farther one goes first, so that nearer sprites blend over it.
      if (a.depth != b.depth) return a.depth > b.depth;
      return a.registration < b.registration;
    });
  }

  batcher_.Begin(
      {camera.ViewProjection(screenSize), screenSize, cameraPosition, forward, camera.IsOrthographic()},
      lastFrame_);
  for (const SortKey& entry : drawOrder_) {
    batcher_.BeginDrawable(entry.drawable->SortingLayerName(), entry.order);
    entry.drawable->Submit(camera, batcher_);
  }
  batcher_.End();
}

}  // namespace engine
