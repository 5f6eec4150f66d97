#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "game/animation/AnimationOrientation.h"

namespace game {

class Card;
class Pile;

// Turns cards over. The angles are turned numerically, not the short way, so that the target picks the
// direction: from 0, -180 and 180 turn opposite ways and both end face up.
class FlipCardAnimation {
 public:
  const glm::vec3 flipUpToLeft{0.0f, 180.0f, 0.0f};
  const glm::vec3 flipUpToRight{0.0f, -180.0f, 0.0f};
  const glm::vec3 flipDownToLeft{0.0f, 360.0f, 0.0f};
  const glm::vec3 flipDownToRight{0.0f, 0.0f, 0.0f};

  void RevealCard(Card& card, float delay, std::function<void()> onStart, std::function<void()> onComplete,
                  AnimationOrientation flipOrientation) const;
  void HideCard(Card& card, float delay, std::function<void()> onComplete, std::function<void()> onStart,
                AnimationOrientation flipOrientation) const;
  // The piles' top cards, one after the other. onStart goes with the first pile's flip and onComplete
  // with the last pile's, so neither runs when that pile is empty.
  void RevealAllTopPileCards(const std::vector<Pile*>& piles, std::function<void()> animationStartAction,
                             std::function<void()> animationEndAction) const;

 private:
  void Turn(Card& card, const glm::vec3& target, float delay, std::function<void()> onStart,
            std::function<void()> onComplete) const;
};

}  // namespace game
