/*
 * Simulates particles and draws each as a quad turned to the camera. Simulate ages the particles,
 * drops the expired, moves the rest and then, while playing, spawns new ones; when not playing,
 * those already born live on. Particles are kept in world space, so the emitter's transform shapes
 * a particle only at its birth. Submit leaves the particles unchanged and rebuilds the quads for
 * the camera it is given.
 */
#include "engine/fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
// Shared by emitters without a material of their own and made on first use; being static, it stays
// alive behind the raw pointer that Submit puts into the look.
const std::shared_ptr<const Material>& AdditiveLight() {
  static const std::shared_ptr<const Material> material =
      std::make_shared<const Material>(ShaderKind::ADDITIVE);
  return material;
}

// Any unit vector at right angles to the given one.
glm::vec3 Perpendicular(const glm::vec3& axis) {
  // A helper nearly parallel to the axis would give a cross product close to zero, which cannot be
  // normalised well. So x serves until the axis itself leans along it: for (1, 0, 0) the helper is
  // y and the result (0, 0, 1).
  const glm::vec3 helper = std::abs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  return glm::normalize(glm::cross(axis, helper));
}

constexpr float FULL_TURN = 6.28318530717958647692f;
}  // namespace

void ParticleEmitter::SetLifetime(float minSeconds, float maxSeconds) {
  minLifetime_ = std::min(minSeconds, maxSeconds);
  maxLifetime_ = std::max(minSeconds, maxSeconds);
}

void ParticleEmitter::SetStartSpeed(float minSpeed, float maxSpeed) {
  minSpeed_ = std::min(minSpeed, maxSpeed);
  maxSpeed_ = std::max(minSpeed, maxSpeed);
}

void ParticleEmitter::SetDirection(const glm::vec3& direction, float coneHalfAngleDegrees) {
  const float length = glm::length(direction);
  // A zero vector has no direction and would divide by zero, so it becomes straight up.
  direction_ = length > 0 ? direction / length : glm::vec3(0, 1, 0);
  coneHalfAngle_ = std::clamp(coneHalfAngleDegrees, 0.0f, 180.0f);
}

void ParticleEmitter::SetSizeOverLife(float startSize, float endSize) {
  startSize_ = startSize;
  endSize_ = endSize;
}

void ParticleEmitter::SetMaterial(std::shared_ptr<const Material> material) {
  material_ = std::move(material);
}

void ParticleEmitter::Play() {
  playing_ = true;
  // A fraction left from the last run would bring the first birth early.
  pendingBirths_ = 0;
  emissionScale_ = 1;
}

void ParticleEmitter::Burst(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmitter::OnEnabled() {
  RegisterForDrawing();
  if (playsWhenEnabled_) {
    Clear();
    Play();
  }
}

// An effect put away and lent out again must not bring back the particles of its last use.
void ParticleEmitter::OnDisabled() {
  UnregisterFromDrawing();
  Stop();
  Clear();
}

void ParticleEmitter::OnFrame() { Simulate(Time::DeltaTime()); }

void ParticleEmitter::Simulate(float seconds) {
  for (Particle& particle : particles_) particle.age += seconds;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  for (Particle& particle : particles_) {
    particle.velocity += gravity_ * seconds;
    particle.position += particle.velocity * seconds;
  }
  if (!playing_) return;
  // Fractions of a birth carry over: at 1.5 births per step the first step spawns one and keeps
  // 0.5, the next spawns two. At the particle limit Spawn refuses, but the birth is still used up,
  // so no backlog builds.
  pendingBirths_ += rate_ * emissionScale_ * seconds;
  while (pendingBirths_ >= 1) {
    pendingBirths_ -= 1;
    Spawn();
  }
}

glm::vec3 ParticleEmitter::StartDirection() const {
  if (coneHalfAngle_ <= 0) return direction_;
  // The tilt is drawn evenly by angle, not by area, so directions crowd towards the middle of the
  // cone.
  const float tilt = glm::radians(Random::Range(0.0f, coneHalfAngle_));
  const float around = Random::Range(0.0f, FULL_TURN);
  const glm::vec3 side = Perpendicular(direction_);
  const glm::vec3 otherSide = glm::cross(direction_, side);
  return std::cos(tilt) * direction_ +
         std::sin(tilt) * (std::cos(around) * side + std::sin(around) * otherSide);
}

void ParticleEmitter::Spawn() {
  if (AliveCount() >= maxParticles_) return;
  const glm::vec3 offset(Random::Range(-spawnExtents_.x, spawnExtents_.x),
                         Random::Range(-spawnExtents_.y, spawnExtents_.y),
                         Random::Range(-spawnExtents_.z, spawnExtents_.z));
  Particle particle;
  particle.position = GetTransform().TransformPoint(offset);
  particle.lifetime = Random::Range(minLifetime_, maxLifetime_);
  // Unlike the offset, the direction is not turned by the transform: it is a world direction
  // whichever way the emitter faces.
  particle.velocity = StartDirection() * Random::Range(minSpeed_, maxSpeed_);
  particles_.push_back(particle);
}

glm::vec3 ParticleEmitter::SortingPosition() const { return GetTransform().Position(); }

void ParticleEmitter::Submit(const Camera& camera, SpriteSubmission& submission) const {
  if (particles_.empty()) return;
  const glm::quat facing = camera.GetTransform().Rotation();
  const glm::vec3 right = facing * glm::vec3(1, 0, 0);
  const glm::vec3 up = facing * glm::vec3(0, 1, 0);
  const glm::vec4 uv = sprite_ != nullptr ? sprite_->UvRect() : glm::vec4(0, 0, 1, 1);
  const glm::vec3 forward = facing * glm::vec3(0, 0, 1);
  quads_.clear();
  for (const Particle& particle : particles_) {
    const float life = particle.LifeFraction();
    const float half = (startSize_ + (endSize_ - startSize_) * life) * 0.5f;
    glm::vec3 across = right * half;
    glm::vec3 along = up * half;
    const glm::vec3& p = particle.position;
    glm::vec3 tail(0.0f);
    if (velocityStretch_ > 0) {
      // Only the motion across the view shows; the streak keeps the sprite's width and grows behind it.
      const glm::vec3 seen = particle.velocity - glm::dot(particle.velocity, forward) * forward;
      const float speed = glm::length(seen);
      if (speed > 1e-4f) {
        const glm::vec3 heading = seen / speed;
        along = heading * half;
        // For a heading straight up the view this is the camera's right, so the corners keep the
        // same order as without stretch.
        across = glm::cross(heading, forward) * half;
        // Added to the two rear corners only: at a seen speed of 4 and a stretch of 0.1 the streak
        // grows by 0.4.
        tail = -seen * velocityStretch_;
      }
    }
    quads_.push_back(
        {{p - across - along + tail, p + across - along + tail, p + across + along, p - across + along},
         uv,
         colorOverLife_.Evaluate(life)});
  }
  const Material& material = material_ != nullptr ? *material_ : *AdditiveLight();
  const SpriteLook look{&material, sprite_ != nullptr ? sprite_->GetTexture().get() : nullptr,
                        Object().Name(),
                        sprite_ != nullptr ? std::string_view(sprite_->Name()) : std::string_view(), false};
  submission.Add(look, quads_);
}

}  // namespace engine
