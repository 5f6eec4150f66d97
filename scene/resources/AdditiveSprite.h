#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/RenderDevice.h"

namespace engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace scene {

// The lights of the effects: a white sprite tinted by `color`, added onto what lies beneath, on the FX
// sorting layer above the cards, at `size` in world units.
engine::SpriteRenderer& AddAdditiveSprite(engine::SceneObject& object, std::shared_ptr<engine::Sprite> sprite,
                                          glm::vec2 size, const engine::Color& color);

}  // namespace scene
