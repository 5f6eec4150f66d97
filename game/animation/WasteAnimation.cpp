/*
 * Computes a target x for each listed waste card and starts one tween per card. The batch size,
 * the direction and the hand mode together decide each target, while y and z stay as they are.
 */
#include "game/animation/WasteAnimation.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/tween/TweenEngine.h"
#include "game/animation/AnimationParams.h"
#include "game/table/Card.h"
#include "game/table/Waste.h"

namespace game {

void WasteAnimation::ReorganizeCards(WasteReorganizationParams wasteAnimationParams) const {
  const std::vector<Card*>& cards = wasteAnimationParams.MovingWasteCards;
  const int moving = static_cast<int>(cards.size());
  if (moving == 0) {
    if (wasteAnimationParams.AnimationEndAction) wasteAnimationParams.AnimationEndAction();
    return;
  }
  const float spacement = Waste::WasteCardSpacement();
  const bool isInput = wasteAnimationParams.TotalInputCards != 0;
  // One card in or out shifts the fan by one slot; more shift the topmost card further than the one below.
  const bool isSingleCard =
      wasteAnimationParams.TotalInputCards == 1 || wasteAnimationParams.totalOutputCards == 1;
  const float spotX = wasteAnimationParams.WastePosition.x;
  for (int i = 0; i < moving; ++i) {
    engine::Transform& transform = cards[static_cast<std::size_t>(i)]->GetTransform();
    // With three cards moving and more than one in or out, the steps are 3, 2 and 1 for i = 0, 1
    // and 2, so the first listed card travels furthest.
    const float steps = static_cast<float>(isSingleCard ? 1 : moving - i);
    const float offset = spacement * steps;
    float x = transform.Position().x + (isInput ? -offset : offset);
    // The spot's x is an upper limit in right-handed mode and a lower limit otherwise.
    x = wasteAnimationParams.RightHandedMode ? std::min(x, spotX) : std::max(x, spotX);
    engine::TweenHandle slide = engine::Tweens().Move(
        transform, {x, transform.Position().y, transform.Position().z}, AnimationParams::ANIMATION_DURATION);
    // The slides share one duration, so the last one started can report for them all. This branch
    // is taken once, so the action is moved from only once.
    if (i == moving - 1) slide.OnComplete(std::move(wasteAnimationParams.AnimationEndAction));
  }
}

}  // namespace game
