/*
 * Starts the table's card motions and runs the visual aids around them, the pulsing selector and
 * the dark shade. Most methods hand the work to a dedicated animation and wrap the caller's end
 * action with whatever must be undone afterwards: reopening the stock or the waste, or fading the
 * shade. The open or closed state of stock and waste is set through static calls, so it is shared
 * by all users of those classes. An end action that never ran would therefore leave them closed.
 */
#include "game/animation/GameAnimation.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/AnimationOrientation.h"
#include "game/animation/AnimationParams.h"
#include "game/animation/CardsDistributionAnimation.h"
#include "game/animation/CardsShuffleAnimation.h"
#include "game/animation/DeckResetAnimation.h"
#include "game/animation/FlipCardAnimation.h"
#include "game/animation/MagicWandAnimation.h"
#include "game/animation/PrepareCardsToBeShuffledAnimation.h"
#include "game/animation/StockAnimation.h"
#include "game/animation/TipAnimation.h"
#include "game/animation/WasteAnimation.h"
#include "game/resources/AnimationRepository.h"
#include "game/resources/SFXRepository.h"
#include "game/table/Card.h"
#include "game/table/Stock.h"
#include "game/table/TableSpot.h"
#include "game/table/Waste.h"

namespace game {

namespace {
// The selector stands over the table's dimming and pulses between these, never fading out of sight.
constexpr float SELECTOR_LOW_ALPHA = 0.45f;
constexpr float SELECTOR_PEAK_ALPHA = 1.0f;
constexpr float SELECTOR_PULSE_SECONDS = 0.7f;
constexpr float COACH_MARK_ALPHA = 0.8f;
constexpr double STOCK_TIP_SECONDS = 1.6;

// The renderer itself is given as the tween's target, which is how the selector's pulse can later
// be looked up and killed by renderer alone.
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

void GameAnimation::ShowCardGlint(const glm::vec3& position) {
  AnimationRepository::GetAnimatedCardGlintLayer()->SetPosition(position);
}

void GameAnimation::ShowTableSpotSelector(const glm::vec3& position) {
  tableSpotSelector->Object().SetActive(true);
  // A selector already pulsing keeps its rhythm as it jumps to the next spot.
  if (!engine::Tweens().IsTweening(tableSpotSelector)) {
    // A fresh pulse starts from the low end, so that it swings between 0.45 and 1.0: 0.7 s up, 0.7
    // s down, without end.
    tableSpotSelector->SetAlpha(SELECTOR_LOW_ALPHA);
    FadeTo(*tableSpotSelector, SELECTOR_PEAK_ALPHA, SELECTOR_PULSE_SECONDS)
        .SetLooping(engine::ENDLESS_LOOPS, engine::LoopType::YOYO);
  }
  tableSpotSelector->GetTransform().SetPosition(position);
}

void GameAnimation::HideTableSpotSelector() {
  tableSpotSelector->Object().SetActive(false);
  // The pulse loops endlessly and would not stop by itself. Killing it also lets the next show
  // find no running tween and start again from the low alpha.
  engine::Tweens().Kill(tableSpotSelector, false);
}

void GameAnimation::ShowCoachMarkBackground(std::function<void()> onComplete) {
  coachMarkBackground->Object().SetActive(true);
  FadeTo(*coachMarkBackground, COACH_MARK_ALPHA, AnimationParams::ANIMATION_DURATION)
      .OnComplete(std::move(onComplete));
}

// The shade stays active through the fade and is switched off only at its end, just before the
// caller's action runs. An action that shows the shade again therefore finds it already off and is
// not undone by this call.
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

void GameAnimation::PrepareCardsToBeShuffled(const std::vector<Card*>& cards,
                                             std::function<void()> animationEndAction) {
  PrepareCardsToBeShuffledAnimation().StartAnimation(cards, std::move(animationEndAction));
}

void GameAnimation::ShuffleCards(const std::vector<Card*>& cards, std::function<void()> animationStartAction,
                                 std::function<void()> animationEndAction) {
  CardsShuffleAnimation().StartAnimation(cards, std::move(animationStartAction),
                                         std::move(animationEndAction));
}

void GameAnimation::ResetCards(const std::vector<Card*>& cards, std::function<void()> onComplete) {
  DeckResetAnimation().StartAnimation(cards, std::move(onComplete));
}

void GameAnimation::RevealStockCards(WasteReorganizationParams wasteReorganizationParams, Waste& waste,
                                     const std::vector<Card*>& buyingCards, DrawMode drawRule) {
  Stock::SetStockEnable(false);
  // The end action saves the game, so it waits for the later of the two motions: three drawn cards turn
  // for longer than the fan slides, and a snapshot taken meanwhile would store them half turned.
  const bool fanSlides = !wasteReorganizationParams.MovingWasteCards.empty();
  // Counts the motions still running, shared by both callbacks. With a sliding fan it starts at 2:
  // the first end leaves 1 and does nothing, the second reaches 0 and runs the action. Without a
  // fan it starts at 1 and the drawn cards alone finish it.
  auto pendingMotions = std::make_shared<int>(fanSlides ? 2 : 1);
  std::function<void()> onMotionEnd = [pendingMotions,
                                       end = std::move(wasteReorganizationParams.AnimationEndAction)] {
    if (--*pendingMotions == 0 && end) end();
  };
  // A fan with nothing to slide is not counted, so it must not report either; its report could use
  // up the single count before the drawn cards lie still.
  wasteReorganizationParams.AnimationEndAction = fanSlides ? onMotionEnd : nullptr;
  // The stock reopens when the drawn cards are done, even if the fan is still sliding. If this is
  // also the last motion, the end action runs first, with the stock still closed.
  StockAnimation().RevealCards(buyingCards, waste, drawRule, SFXRepository::PlayFlippingCard, [onMotionEnd] {
    onMotionEnd();
    Stock::SetStockEnable(true);
  });
  ReorganizeWasteCards(std::move(wasteReorganizationParams));
}

void GameAnimation::Replenish(const std::vector<Card*>& cards, Waste& waste, Stock& stock,
                              std::function<void()> onAnimationEndAction) {
  // Returns before the stock is closed, since no card would arrive to open it again. The end
  // action is not called in this case, so a caller must not wait for it with an empty group.
  if (cards.empty()) return;
  StockAnimation().SendCardsBackToStock(cards, waste, stock, SFXRepository::PlayReplenish,
                                        KeepStockClosedUntil(std::move(onAnimationEndAction)));
}

// The same motion as a recycle, with the sound of a flipping card in place of the replenishing
// one.
void GameAnimation::UndoCardsBoughtFromStock(const std::vector<Card*>& cards, Waste& waste, Stock& stock,
                                             std::function<void()> onAnimationEndAction) {
  if (cards.empty()) return;
  StockAnimation().SendCardsBackToStock(cards, waste, stock, SFXRepository::PlayFlippingCard,
                                        KeepStockClosedUntil(std::move(onAnimationEndAction)));
}

void GameAnimation::SendCardsBackToWaste(const std::vector<Card*>& cards, Stock& stock, Waste& waste,
                                         std::function<void()> onAnimationEndAction) {
  // As with the other two trips, an empty group leaves the stock open and the end action uncalled.
  if (cards.empty()) return;
  StockAnimation().SendCardsBackToWaste(cards, stock, waste, SFXRepository::PlayReplenish,
                                        KeepStockClosedUntil(std::move(onAnimationEndAction)));
}

void GameAnimation::ReorganizeWasteCards(WasteReorganizationParams wasteReorganizationParams) {
  Waste::SetWasteEnable(false);
  // The old action is moved into the new one before the field is overwritten, so the field can be
  // reused. The wrapper also accepts an empty action, as when a draw slides no fan, and still
  // reopens the waste. The caller's action runs while the waste is closed.
  wasteReorganizationParams.AnimationEndAction =
      [end = std::move(wasteReorganizationParams.AnimationEndAction)] {
        if (end) end();
        Waste::SetWasteEnable(true);
      };
  WasteAnimation().ReorganizeCards(std::move(wasteReorganizationParams));
}

void GameAnimation::ShowCardTip(const std::vector<Card*>& possibleCardsToMove, TableSpot& newTableSpot,
                                std::function<void()> animationEndAction) {
  // The shade is tied to the animation's own start and end, so the caller's action comes one fade
  // later than the end of the motion.
  std::make_shared<TipAnimation>()->StartAnimation(
      possibleCardsToMove, newTableSpot, [this] { ShowCoachMarkBackground(nullptr); },
      HideCoachMarkBackgroundThen(std::move(animationEndAction)));
}

void GameAnimation::ShowMagicWand(Card& card, TableSpot& tableSpotSolution,
                                  std::function<void()> animationEndAction) {
  MagicWandAnimationParams magicWandParams;
  magicWandParams.Card = &card;
  magicWandParams.TableSpotDestination = &tableSpotSolution;
  magicWandParams.AnimationStartAction = [this] { ShowCoachMarkBackground(nullptr); };
  magicWandParams.AnimationEndAction = HideCoachMarkBackgroundThen(std::move(animationEndAction));
  std::make_shared<MagicWandAnimation>()->StartAnimation(std::move(magicWandParams));
}

// Unlike the card tip and the wand, this runs as a routine with a fixed wait of 1.6 s, as there is
// no motion whose end could be awaited. The final callback runs as the shade begins to fade, not
// after it has gone.
engine::Routine GameAnimation::ShowStockTip(TableSpot& tableSpot, std::function<void()> hideUITipAnimation) {
  ShowCoachMarkBackground(nullptr);
  // The stock is never empty when a draw is the tip; should it be, the tip points at the spot itself.
  const Card* topCard = tableSpot.GetTopCard();
  ShowTableSpotSelector(topCard != nullptr ? topCard->GetTransform().Position()
                                           : tableSpot.GetAttachingCardPosition());
  co_await engine::WaitSeconds(STOCK_TIP_SECONDS);
  HideTableSpotSelector();
  HideCoachMarkBackground(nullptr);
  if (hideUITipAnimation) hideUITipAnimation();
}

// Only builds the action; nothing fades until it is called. The caller's action is passed on to
// the fade, which skips it when empty.
std::function<void()> GameAnimation::HideCoachMarkBackgroundThen(std::function<void()> animationEndAction) {
  return [this, end = std::move(animationEndAction)] { HideCoachMarkBackground(end); };
}

std::function<void()> GameAnimation::KeepStockClosedUntil(std::function<void()> animationEndAction) {
  // Closes the stock as soon as this is called, while the arguments of the animation are being
  // prepared, so taps are refused before the first card moves.
  Stock::SetStockEnable(false);
  return [end = std::move(animationEndAction)] {
    // The caller's action goes first, so whatever it does to the table is done before the stock
    // takes taps again.
    if (end) end();
    Stock::SetStockEnable(true);
  };
}

}  // namespace game
