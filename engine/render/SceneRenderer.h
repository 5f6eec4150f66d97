#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/DrawnSprite.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteBatcher.h"

namespace engine {

class Camera;
class WorldDrawable;

// Draws one frame of the main camera's view: its background colour, its sky, every registered world
// drawable back to front (sorting layer, then sorting order, then farther first), then the overlay.
class SceneRenderer {
 public:
  explicit SceneRenderer(RenderDevice& device) : device_(device), batcher_(device) {}

  RenderDevice& Device() const { return device_; }

  void RenderFrame();
  // Draws on top of the world, in screen space (the user interface); an empty function draws nothing.
  void SetOverlayDraw(std::function<void(RenderDevice&)> draw) { overlay_ = std::move(draw); }

  // What the last frame showed, in draw order.
  const std::vector<DrawnSprite>& LastFrameSprites() const { return lastFrame_; }
  // The first entry drawn for the object, or nullptr when it was not seen.
  const DrawnSprite* FindDrawn(std::string_view objectName) const;

 private:
  void DrawSky(const Camera& camera, glm::vec2 screenSize);
  void DrawWorld(const Camera& camera, glm::vec2 screenSize);

  RenderDevice& device_;
  SpriteBatcher batcher_;
  std::function<void(RenderDevice&)> overlay_;
  std::vector<DrawnSprite> lastFrame_;
  bool warnedNoCamera_ = false;
};

}  // namespace engine
