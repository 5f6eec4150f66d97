#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

namespace {
struct SortedDrawable {
  const WorldDrawable* drawable;
  int layer;
  int order;
  float depth;
};

DrawCommand SkyCommand(const Camera& camera, const Material& material, float aspect) {
  DrawCommand command;
  command.shader = ShaderKind::SKY;
  command.viewProjection = camera.DirectionViewProjection(aspect);
  const glm::vec4 white(1.0f);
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
  lastFrame_.clear();
  const Camera* camera = Camera::Main();
  const glm::vec2 screenSize(device_.DrawableSize());
  device_.BeginFrame(camera != nullptr ? camera->BackgroundColor() : Color{0, 0, 0, 1});
  if (camera != nullptr) {
    warnedNoCamera_ = false;
    DrawSky(*camera, screenSize);
    DrawWorld(*camera, screenSize);
  } else if (!warnedNoCamera_) {
    warnedNoCamera_ = true;
    Log::Warning("No main camera: the world is not drawn");
  }
  if (overlay_) overlay_(device_);
  device_.EndFrame();
}

const DrawnSprite* SceneRenderer::FindDrawn(std::string_view objectName) const {
  auto found = std::find_if(lastFrame_.begin(), lastFrame_.end(), [objectName](const DrawnSprite& drawn) {
    return drawn.objectName == objectName;
  });
  return found != lastFrame_.end() ? &*found : nullptr;
}

void SceneRenderer::DrawSky(const Camera& camera, glm::vec2 screenSize) {
  if (camera.SkyMaterial() == nullptr) return;
  device_.Draw(SkyCommand(camera, *camera.SkyMaterial(), screenSize.x / screenSize.y));
}

void SceneRenderer::DrawWorld(const Camera& camera, glm::vec2 screenSize) {
  const glm::vec3 cameraPosition = camera.Position();
  const glm::vec3 forward = camera.Forward();
  std::vector<SortedDrawable> sorted;
  sorted.reserve(WorldDrawable::Registered().size());
  for (const WorldDrawable* drawable : WorldDrawable::Registered()) {
    sorted.push_back({drawable, SortingLayers::IndexOf(drawable->SortingLayerName()),
                      drawable->SortingOrder(),
                      glm::dot(drawable->SortingPosition() - cameraPosition, forward)});
  }
  std::stable_sort(sorted.begin(), sorted.end(), [](const SortedDrawable& a, const SortedDrawable& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });

  batcher_.Begin(
      {camera.ViewProjection(screenSize), screenSize, cameraPosition, forward, camera.IsOrthographic()},
      lastFrame_);
  for (const SortedDrawable& entry : sorted) {
    batcher_.BeginDrawable(entry.drawable->SortingLayerName(), entry.order);
    entry.drawable->Submit(camera, batcher_);
  }
  batcher_.Flush();
}

}  // namespace engine
