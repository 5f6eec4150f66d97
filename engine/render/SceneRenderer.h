#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/FrameDemand.h"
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

  // A sky that changed between the last two frames is taken to be turning: it asks to be drawn again at a
  // rate that keeps its slow drift smooth, far below the display's. Anything else it draws asks for nothing.
  static constexpr double ANIMATED_SKY_FRAMES_PER_SECOND = 20;
  FrameDemand NeedsFrame() const;

  // What the last frame showed, in draw order.
  const std::vector<DrawnSprite>& LastFrameSprites() const { return lastFrame_; }
  // The first entry drawn for the object, or nullptr when it was not seen.
  const DrawnSprite* FindDrawn(std::string_view objectName) const;

 private:
  struct SortKey {
    const WorldDrawable* drawable;
    int layer;
    int order;
    float depth;
    std::size_t registration;
    bool operator==(const SortKey&) const = default;
  };

  void DrawSky(const Camera& camera, glm::vec2 screenSize);
  void DrawWorld(const Camera& camera, glm::vec2 screenSize);

  RenderDevice& device_;
  SpriteBatcher batcher_;
  std::function<void(RenderDevice&)> overlay_;
  std::vector<DrawnSprite> lastFrame_;
  // The keys of the last sort, in registration order, and the draw order they gave; kept from frame to
  // frame, with the keys being read this frame, so that a frame allocates nothing to sort.
  std::vector<SortKey> keys_;
  std::vector<SortKey> freshKeys_;
  std::vector<SortKey> drawOrder_;
  bool warnedNoCamera_ = false;
  // The sky as last drawn, and when it last changed.
  std::optional<DrawCommand> lastSky_;
  std::optional<double> skyChangedAt_;
};

}  // namespace engine
