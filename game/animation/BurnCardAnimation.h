#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "game/animation/AnimationTweenIds.h"
#include "game/table/TableSpots.h"

namespace engine {
class Material;
}

namespace game {

class Card;

// The burn: every card of the foundations, all at once, drifts up and turns a little while its face burns
// away from a glowing edge, with embers rising off it until nothing is left. Must be owned by a shared_ptr:
// its tweens hold on to it.
class BurnCardAnimation : public std::enable_shared_from_this<BurnCardAnimation> {
 public:
  static constexpr float MOVE_DURATION = 4.2f;
  static constexpr float ROTATION_DURATION = 5.4f;
  static constexpr float DISSOLVE_DURATION = 3.0f;
  static constexpr float DISSOLVE_START = 100.0f;
  // Towards the camera, so that the card rises off the table as it burns.
  static constexpr float LIFT_TOWARDS_CAMERA = 2.0f;
  static constexpr float MAX_TILT_DEGREES = 20.0f;

  // burningMaterial dissolves a face by its "_Progress"; each card burns on its own copy of it.
  void StartAnimation(const std::array<Foundation*, TableSpots::TOTAL_FOUNDATIONS>& foundations,
                      const std::shared_ptr<const engine::Material>& burningMaterial);
  std::vector<int> AnimationsID() const { return tweenIds.AnimationsID(); }

 private:
  void Burn(Card& card, const std::shared_ptr<const engine::Material>& burningMaterial);
  void DissolveFace(Card& card);

  AnimationTweenIds tweenIds;
  // Each dissolve's own value; a deque never moves what it holds.
  std::deque<float> dissolves;
};

}  // namespace game
