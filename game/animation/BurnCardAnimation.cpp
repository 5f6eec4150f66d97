/*
 * Burns the foundations' cards by starting three tweens for each: a drift, a tilt and the dissolve
 * of its face. All start in the same call and take their ids from tweenIds. The dissolve drives
 * both the card's own material and a pooled ember emitter. At 3 seconds it ends before the drift
 * (at least 3.36) and the tilt (5.4), so a card is still moving when its face is gone.
 */
#include "game/animation/BurnCardAnimation.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "game/resources/FXRepository.h"
#include "game/resources/PoolingObject.h"
#include "game/table/Card.h"
#include "game/table/Foundation.h"

namespace game {

namespace {
constexpr float MIN_SPEED_FACTOR = 0.8f;
constexpr float MAX_SIDEWAYS = 1.0f;
constexpr float MIN_RISE = 1.0f;
constexpr float MAX_RISE = 3.0f;
// Below this much face left the embers thin out with it, down to none when it is gone.
constexpr float EMBERS_THIN_BELOW = 0.25f;
// Far enough through the noise that no two faces burn alike, near enough that the noise stays precise.
constexpr float MOST_NOISE_OFFSET = 64.0f;

// A face with 0.25 or more left gives 1, one with 0.1 left gives 0.4, and none left gives 0.
float EmberShare(float faceLeft) { return std::min(1.0f, faceLeft / EMBERS_THIN_BELOW); }
}  // namespace

void BurnCardAnimation::StartAnimation(
    const std::array<Foundation*, TableSpots::TOTAL_FOUNDATIONS>& foundations,
    const std::shared_ptr<const engine::Material>& burningMaterial) {
  for (Foundation* foundation : foundations) {
    const std::vector<Card*> cards = foundation->GetAllAttachedCards();
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) Burn(**card, burningMaterial);
  }
}

void BurnCardAnimation::Burn(Card& card, const std::shared_ptr<const engine::Material>& burningMaterial) {
  // Only the face gets the burning material, so the back is made fully transparent.
  card.SetBackAlpha(0.0f);
  card.SetFaceMaterial(burningMaterial);
  // Written to the card's own copy, after the material is set: the shared one would give every
  // card the same noise and progress.
  card.Face().OwnMaterial().SetFloat(engine::shader_property::NOISE_OFFSET,
                                     engine::Random::Range(0.0f, MOST_NOISE_OFFSET));

  engine::Transform& transform = card.GetTransform();
  const glm::vec3 position = transform.Position();
  const float sideways = engine::Random::Range(-MAX_SIDEWAYS, MAX_SIDEWAYS);
  const float rise = engine::Random::Range(MIN_RISE, MAX_RISE);
  // This scales the duration, so a smaller factor means a faster drift: 0.8 makes 4.2 seconds into
  // 3.36.
  const float speed = engine::Random::Range(MIN_SPEED_FACTOR, 1.0f);
  engine::Tweens()
      .Move(transform, position + glm::vec3(sideways, rise, -LIFT_TOWARDS_CAMERA), MOVE_DURATION * speed)
      .SetEasing(engine::Ease::OUT_EXPO)
      .AssignId(tweenIds.Next());

  glm::vec3 tilt;
  for (int axis = 0; axis < 3; ++axis)
    tilt[axis] = engine::Random::Range(-MAX_TILT_DEGREES, MAX_TILT_DEGREES);
  // The sum may pass a full turn, as 350 + 15 does; the shortest way turns the card just those 15
  // degrees.
  engine::Tweens()
      .Rotate(transform, transform.EulerAngles() + tilt, ROTATION_DURATION, engine::RotationMode::SHORTEST)
      .SetEasing(engine::Ease::OUT_EXPO)
      .AssignId(tweenIds.Next());

  DissolveFace(card);
}

void BurnCardAnimation::DissolveFace(Card& card) {
  // The tween's lambdas hold this reference for its whole run, so the container must not move its
  // elements when further cards add theirs.
  float& progress = dissolves.emplace_back(DISSOLVE_START);
  // Set when the dissolve starts; null again once the ember is back in its pool.
  auto ember = std::make_shared<engine::ParticleEmitter*>(nullptr);
  engine::Tweens()
      .To<float>(
          &progress, [&progress] { return progress; },
          [&progress, &card, ember](float value) {
            progress = value;
            // Progress runs from 100 down to 0 and the shader gets it as 1 to 0. At 10, the shader
            // gets 0.1 and the embers emit at 0.4 of their rate.
            card.Face().OwnMaterial().SetFloat(engine::shader_property::PROGRESS, value / DISSOLVE_START);
            if (*ember != nullptr) (*ember)->SetEmissionScale(EmberShare(value / DISSOLVE_START));
          },
          0.0f, DISSOLVE_DURATION, card.Object().LifeToken())
      .StartFrom(DISSOLVE_START)
      .AssignId(tweenIds.Next())
      .OnStart([&card, ember] {
        engine::ParticleEmitter* embers = FXRepository::GetEmberFX<engine::ParticleEmitter>();
        // Placed in front of the card first and then made its child, so the embers travel with the
        // drifting card.
        embers->GetTransform().SetPosition(card.GetTransform().Position() -
                                           glm::vec3(0.0f, 0.0f, LIFT_TOWARDS_CAMERA));
        embers->GetTransform().SetParent(&card.GetTransform(), true);
        *ember = embers;
      })
      .OnComplete([self = shared_from_this(), ember] {
        // The captured self keeps this object, and with it the deque the tween writes to, alive
        // until the dissolve is done. shared_from_this throws if no shared_ptr owns the object.
        if (*ember == nullptr) return;
        PoolingObject::DisableObject((*ember)->Object());
        *ember = nullptr;
      });
}

}  // namespace game
