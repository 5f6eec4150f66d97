#include "game/animation/GameAnimation.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/AnimationOrientation.h"
#include "game/animation/AnimationParams.h"
#include "game/animation/CardsDistributionAnimation.h"
#include "game/animation/FlipCardAnimation.h"
#include "game/resources/SFXRepository.h"
#include "game/table/Card.h"

namespace game {

namespace {
constexpr float SELECTOR_PEAK_ALPHA = 0.5f;
constexpr float SELECTOR_PULSE_SECONDS = 0.7f;
constexpr float COACH_MARK_ALPHA = 0.8f;

engine::TweenHandle FadeTo(engine::SpriteRenderer& renderer, float alpha, float duration) {
  return engine::Tweens().To<float>(
      &renderer, [&renderer] { return renderer.Alpha(); },
      [&renderer](float value) { renderer.SetAlpha(value); }, alpha, duration, renderer.Object().LifeToken());
}
}  // namespace

void GameAnimation::MoveCardTo(Card& card, const glm::vec3& destination, float delay,
                               std::function<void()> onStart, std::function<void()> onComplete) {
  engine::Tweens()
      .Move(card.GetTransform(), destination, AnimationParams::ANIMATION_DURATION)
      .SetDelay(delay)
      .OnStart(std::move(onStart))
      .OnComplete(std::move(onComplete));
}

void GameAnimation::RevealCard(Card& card, std::function<void()> onComplete) {
  SFXRepository::PlayFlippingCard();
  FlipCardAnimation().RevealCard(card, 0.0f, nullptr, std::move(onComplete), AnimationOrientation::RIGHT);
}

void GameAnimation::HideCard(Card& card, float delay, std::function<void()> onComplete) {
  FlipCardAnimation().HideCard(card, delay, std::move(onComplete), nullptr, AnimationOrientation::RIGHT);
}

void GameAnimation::ShowTableSpotSelector(const glm::vec3& position) {
  tableSpotSelector->Object().SetActive(true);
  // A selector already pulsing keeps its rhythm as it jumps to the next spot.
  if (!engine::Tweens().IsTweening(tableSpotSelector)) {
    tableSpotSelector->SetAlpha(0.0f);
    FadeTo(*tableSpotSelector, SELECTOR_PEAK_ALPHA, SELECTOR_PULSE_SECONDS)
        .SetLooping(engine::ENDLESS_LOOPS, engine::LoopType::YOYO);
  }
  tableSpotSelector->GetTransform().SetPosition(position);
}

void GameAnimation::HideTableSpotSelector() {
  tableSpotSelector->Object().SetActive(false);
  engine::Tweens().Kill(tableSpotSelector, false);
}

void GameAnimation::ShowCoachMarkBackground(std::function<void()> onComplete) {
  coachMarkBackground->Object().SetActive(true);
  FadeTo(*coachMarkBackground, COACH_MARK_ALPHA, AnimationParams::ANIMATION_DURATION)
      .OnComplete(std::move(onComplete));
}

void GameAnimation::HideCoachMarkBackground(std::function<void()> animationEndAction) {
  FadeTo(*coachMarkBackground, 0.0f, AnimationParams::ANIMATION_DURATION)
      .OnComplete([this, end = std::move(animationEndAction)] {
        coachMarkBackground->Object().SetActive(false);
        if (end) end();
      });
}

void GameAnimation::DistributeCardsOnTable(const std::vector<Card*>& cards, Stock& stock,
                                           const std::vector<Pile*>& piles,
                                           std::function<void()> animationStartAction,
                                           std::function<void()> animationEndAction) {
  std::make_shared<CardsDistributionAnimation>()->StartAnimation(
      cards, stock, piles, std::move(animationStartAction), std::move(animationEndAction));
}

void GameAnimation::RevealTopPileCards(const std::vector<Pile*>& piles, std::function<void()> onStart,
                                       std::function<void()> onComplete) {
  FlipCardAnimation().RevealAllTopPileCards(piles, std::move(onStart), std::move(onComplete));
}

}  // namespace game
