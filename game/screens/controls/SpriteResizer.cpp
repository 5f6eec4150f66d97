/*
 * Scales a sprite so that it covers the orthographic main camera's view. The renderer is looked up
 * at creation; the first frame then reads the camera, the screen and the sprite's size and sets
 * the object's local scale from them.
 */
#include "game/screens/controls/SpriteResizer.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void SpriteResizer::OnCreated() {
  spriteRenderer = Get<engine::SpriteRenderer>();
  if (spriteRenderer == nullptr)
    throw std::logic_error("\"" + Object().Name() + "\" has no sprite to stretch over the screen");
}

glm::vec3 SpriteResizer::FullscreenScale(float cameraHalfHeight, glm::vec2 screenPixels,
                                         glm::vec2 spriteSize) {
  const float height = 2.0f * cameraHalfHeight;
  // The view's width is its height times the screen's aspect ratio. With half-height 5 on 1920 by
  // 1080 pixels the view is about 17.78 by 10 units, so a 4 by 2 sprite gets scales of about 4.44
  // and 5.
  return {height * screenPixels.x / screenPixels.y / spriteSize.x, height / spriteSize.y, 1.0f};
}

void SpriteResizer::OnFirstFrame() {
  if (!fullscreen) return;
  const engine::Camera* camera = engine::Camera::Main();
  const glm::vec2 size = spriteRenderer->Size();
  if (camera == nullptr || !camera->IsOrthographic() || !engine::RenderDevice::HasCurrent() ||
      size.x <= 0.0f || size.y <= 0.0f) {
    engine::Log::Warning("\"" + Object().Name() +
                         "\" cannot cover the view: no flat camera or no sprite size");
    return;
  }
  const glm::vec2 screen(engine::RenderDevice::Current().DrawableSize());
  // The height is a divisor in FullscreenScale.
  if (screen.y <= 0.0f) return;
  GetTransform().SetLocalScale(FullscreenScale(camera->OrthographicSize(), screen, size));
}

}  // namespace game
