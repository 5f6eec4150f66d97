#pragma once

#include <memory>

#include "engine/render/RenderDevice.h"
#include "game/settings/BackgroundType.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace game {

// One table background the player can choose; filled in the scene. A style with a sky material shows that
// sky behind the table, turning; the camera's clear colour shows wherever nothing else is drawn.
struct BackgroundStyle {
  BackgroundType Type = BackgroundType::DEFAULT;
  std::shared_ptr<engine::Sprite> Preview;
  std::shared_ptr<engine::Sprite> BackgroundPattern;
  engine::Color SkyboxColor{0.0f, 0.0f, 0.0f, 0.0f};
  std::shared_ptr<engine::Material> SkyboxMaterial;
};

}  // namespace game
