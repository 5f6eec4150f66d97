#include "game/animation/SkyboxAnimation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProperties.h"

namespace game {

void SkyboxAnimation::TurnSky() {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr || camera->SkyMaterial() == nullptr) return;
  // Whole turns are dropped in double precision, so that a float angle stays exact after days of play.
  const double degrees = std::fmod(engine::Time::SinceStart() * static_cast<double>(rotationSpeed), 360.0);
  camera->SkyMaterial()->SetFloat(engine::shader_property::ROTATION, static_cast<float>(degrees));
}

}  // namespace game
