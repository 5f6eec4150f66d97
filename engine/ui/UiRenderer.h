#pragma once

namespace engine {
class RenderDevice;
class Scene;
class SceneRenderer;
}  // namespace engine

namespace engine::ui {

// Draws the user interface over the world: every active canvas of the current scene in sorting order,
// each visual as one draw command labelled with its object's name, so that a headless record shows
// which controls the player would see.
class UiRenderer {
 public:
  // Becomes the scene renderer's overlay; the renderer must outlive neither this nor the hook.
  void AttachTo(SceneRenderer& renderer);
  // Draws the current scene's canvases; nothing when no scene is current.
  void Draw(RenderDevice& device);
  void Draw(const Scene& scene, RenderDevice& device);
};

}  // namespace engine::ui
