#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/fx/ColorGradient.h"
#include "engine/fx/Particle.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

// A small CPU particle system. Particles are born at the object's position (spread over an optional box)
// and then live in world space, falling under gravity, sized and coloured by their age, and drawn as
// camera-facing sprites on the emitter's sorting layer and order. Every random choice comes from the
// program's shared generator, so a seeded run gives the same particles.
class ParticleEmitter : public Component, public WorldDrawable {
 public:
  static constexpr int DEFAULT_MAX_PARTICLES = 500;

  // Births per second while playing.
  void SetRate(float particlesPerSecond) { rate_ = particlesPerSecond; }
  float Rate() const { return rate_; }
  // A share of the rate for this play only, 1 again at the next Play: a source that is running out thins
  // its particles without changing what the effect is.
  void SetEmissionScale(float scale) { emissionScale_ = glm::max(scale, 0.0f); }
  float EmissionScale() const { return emissionScale_; }
  void SetLifetime(float minSeconds, float maxSeconds);
  void SetStartSpeed(float minSpeed, float maxSpeed);
  // The world direction particles start along, spread at random up to the cone's half angle around it.
  void SetDirection(const glm::vec3& direction, float coneHalfAngleDegrees);
  // Half extents, in the object's local axes, of the box over which particles are born.
  void SetSpawnExtents(const glm::vec3& halfExtents) { spawnExtents_ = glm::abs(halfExtents); }
  void SetGravity(const glm::vec3& acceleration) { gravity_ = acceleration; }
  // World units, from birth to death.
  void SetSizeOverLife(float startSize, float endSize);
  // Draws each particle drawn out behind it along its motion across the view, by the way it travels in
  // this many seconds, so that fast particles read as streaks; 0 draws them square.
  void SetVelocityStretch(float seconds) { velocityStretch_ = glm::max(seconds, 0.0f); }
  void SetColorOverLife(ColorGradient gradient) { colorOverLife_ = std::move(gradient); }
  // No sprite draws plain squares.
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  // Additive light unless set; nullptr restores it.
  void SetMaterial(std::shared_ptr<const Material> material);
  void SetMaxParticles(int count) { maxParticles_ = count < 0 ? 0 : count; }
  // Whether becoming enabled starts a fresh play (a pooled effect plays each time it is lent out).
  void SetPlaysWhenEnabled(bool plays) { playsWhenEnabled_ = plays; }

  const std::string& SortingLayerName() const override { return layer_; }
  void SetSortingLayerName(std::string layer) { layer_ = std::move(layer); }
  int SortingOrder() const override { return order_; }
  void SetSortingOrder(int order) { order_ = order; }

  // Starts emitting at the rate.
  void Play();
  // Stops emitting; the living particles run out their lives.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  // Births this many particles at once, playing or not.
  void Burst(int count);
  void Clear() { particles_.clear(); }

  const std::vector<Particle>& Particles() const { return particles_; }
  int AliveCount() const { return static_cast<int>(particles_.size()); }

  glm::vec3 SortingPosition() const override;
  void Submit(const Camera& camera, SpriteSubmission& submission) const override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  void Simulate(float seconds);
  void Spawn();
  glm::vec3 StartDirection() const;

  float rate_ = 10;
  float emissionScale_ = 1;
  float minLifetime_ = 1;
  float maxLifetime_ = 1;
  float minSpeed_ = 1;
  float maxSpeed_ = 1;
  glm::vec3 direction_{0, 1, 0};
  float coneHalfAngle_ = 0;
  glm::vec3 spawnExtents_{0.0f};
  glm::vec3 gravity_{0.0f};
  float startSize_ = 0.1f;
  float endSize_ = 0.1f;
  float velocityStretch_ = 0;
  ColorGradient colorOverLife_;
  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<const Material> material_;
  int maxParticles_ = DEFAULT_MAX_PARTICLES;
  bool playsWhenEnabled_ = true;
  std::string layer_ = SortingLayers::DEFAULT_LAYER;
  int order_ = 0;

  bool playing_ = false;
  float pendingBirths_ = 0;
  std::vector<Particle> particles_;
  mutable std::vector<SpriteQuad> quads_;  // reused from frame to frame
};

}  // namespace engine
