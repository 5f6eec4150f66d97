#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/PhysicsMaterial.h"
#include "game/animation/AnimationTweenIds.h"
#include "game/table/TableSpots.h"

namespace engine {
class SceneObject;
}

namespace game {

class Card;

// The bounce: foundation after foundation, top card first, each card is thrown off the table and bounces
// along the floor, leaving its trail behind. Must be owned by a shared_ptr: its timers hold on to it.
class ClassicWindowsAnimation : public std::enable_shared_from_this<ClassicWindowsAnimation> {
 public:
  // The sideways push of a foundation's throw, one picked per foundation.
  static constexpr std::array<float, 4> THROW_X{-4.0f, -3.0f, 3.0f, 4.0f};
  static constexpr float THROW_Z_RANGE = 5.0f;
  static constexpr float CARD_INTERVAL = 0.05f;
  static constexpr float FOUNDATION_INTERVAL = 2.0f;
  // Thrown cards and their trails draw above every card still lying on the table, each newer throw above
  // the older ones and each card above its own trail.
  static constexpr int THROWN_ORDER_BASE = 100;

  void StartAnimation(const std::array<Foundation*, TableSpots::TOTAL_FOUNDATIONS>& foundations,
                      const engine::PhysicsMaterial& bouncingCardPhysicsMaterial);
  std::vector<int> AnimationsID() const { return tweenIds.AnimationsID(); }
  // Takes the trails off the table.
  void Clear();

 private:
  void ScheduleThrow(Card& card, const glm::vec3& throwVector, float delay);
  void ThrowCard(Card& card, const glm::vec3& throwVector);

  AnimationTweenIds tweenIds;
  engine::PhysicsMaterial bouncingMaterial;
  // The timers' own values.
  std::vector<float> timers;
  struct Trail {
    engine::SceneObject* object;
    std::weak_ptr<const void> life;
  };
  std::vector<Trail> trails;
  int thrown = 0;
};

}  // namespace game
