/*
 * Throws the foundations' cards off the table one by one. StartAnimation works out a throw for
 * each foundation and a delay for each card, a timer tween waits out that delay, and ThrowCard
 * then gives the card a body, an impulse and a trail. The trails are scene objects of their own
 * and stay until Clear. An object is good for one StartAnimation, as the running timers refer into
 * a vector sized for that one set of cards.
 */
#include "game/animation/ClassicWindowsAnimation.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/CardTrail.h"
#include "game/animation/CelebrationBody.h"
#include "game/table/Card.h"
#include "game/table/Foundation.h"

namespace game {

namespace {
constexpr float TIMER_END = 10.0f;
}  // namespace

void ClassicWindowsAnimation::StartAnimation(
    const std::array<Foundation*, TableSpots::TOTAL_FOUNDATIONS>& foundations,
    const engine::PhysicsMaterial& bouncingCardPhysicsMaterial) {
  bouncingMaterial = bouncingCardPhysicsMaterial;
  std::size_t cardCount = 0;
  for (const Foundation* foundation : foundations) cardCount += foundation->GetAllAttachedCards().size();
  // Each timer's value lives here; the vector must never move while they run.
  timers.reserve(cardCount);
  float delay = 0.0f;
  for (Foundation* foundation : foundations) {
    const std::vector<Card*> cards = foundation->GetAllAttachedCards();
    // An empty foundation ends the set-up: those after it are not thrown.
    if (cards.empty()) break;
    const float x =
        THROW_X[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(THROW_X.size())))];
    // The upward push is the world height of the foundation's first card, so a foundation further
    // up the table throws higher. The whole foundation shares one throw.
    const float y = cards.front()->GetTransform().Position().y;
    const float z = engine::Random::Range(-THROW_Z_RANGE, THROW_Z_RANGE);
    const glm::vec3 throwVector{x, y, z};
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
      ScheduleThrow(**card, throwVector, delay);
      // With 13 cards on the first foundation, its throws come at 0, 0.05 and so on up to 0.6 s,
      // and the next foundation begins at 13 * 0.05 + 2 = 2.65 s.
      delay += CARD_INTERVAL;
    }
    delay += FOUNDATION_INTERVAL;
  }
}

void ClassicWindowsAnimation::ScheduleThrow(Card& card, const glm::vec3& throwVector, float delay) {
  // The reference stays valid only because the vector was reserved to its full size beforehand.
  float& timer = timers.emplace_back(0.0f);
  // The tween serves as a clock: it lasts for the delay, and what matters is its completion, not
  // the value it writes.
  engine::Tweens()
      .To<float>(
          &timer, [&timer] { return timer; }, [&timer](float value) { timer = value; }, TIMER_END, delay)
      .StartFrom(0.0f)
      .AssignId(tweenIds.Next())
      .OnComplete([self = shared_from_this(), &card, throwVector] { self->ThrowCard(card, throwVector); });
}

void ClassicWindowsAnimation::ThrowCard(Card& card, const glm::vec3& throwVector) {
  card.GetCollider().SetMaterial(bouncingMaterial);
  engine::Rigidbody& body = CelebrationBody::Enable(card, true, engine::CollisionDetection::CONTINUOUS);
  // Enable has just unfrozen the rotation, so this has to follow it; the cards bounce without
  // turning.
  body.SetFrozenRotation(glm::bvec3(true));
  body.AddForce(throwVector, engine::ForceMode::IMPULSE);

  // Each throw takes two orders, trail below card: the first gets 100 and 101, the second 102 and
  // 103.
  const int order = THROWN_ORDER_BASE + 2 * thrown++;
  card.SetSortingOrder(order + 1);
  engine::SceneObject& trail = card.Object().GetScene().CreateObject("Trail of " + card.Object().Name());
  auto& cardTrail = trail.AddComponent<CardTrail>();
  cardTrail.SetSorting(card.Face().SortingLayerName(), order);
  cardTrail.Follow(card);
  trails.push_back({&trail, trail.LifeToken()});
}

// Pending timers are not stopped here, and one that completes later would add a new trail, so
// their tweens have to be killed first. A trail whose life token has expired is already gone and
// is skipped.
void ClassicWindowsAnimation::Clear() {
  for (const Trail& trail : trails) {
    if (!trail.life.expired()) trail.object->GetScene().Destroy(*trail.object);
  }
  trails.clear();
}

}  // namespace game
