/*
 * Shows a possible move with highlighted copies of the cards, while the real ones keep their
 * places. The copies are made and chained together, slide to the destination as one, wait there,
 * and are then hidden and destroyed as the real cards are attached again. The object must be owned
 * by a shared_ptr, since the tween callbacks keep it alive between these steps. Real cards and
 * copies are matched by index, so both lists must stay in the same order.
 */
#include "game/animation/TipAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/AnimationParams.h"
#include "game/table/Card.h"
#include "game/table/CardHighlighter.h"
#include "game/table/TableSpot.h"

namespace game {

namespace {
constexpr float SLIDE_DELAY_SECONDS = 1.5f;
constexpr float WAIT_AT_DESTINATION_SECONDS = 0.8f;
// Nothing in the wait depends on this value; the length of the tween is what counts.
constexpr float WAIT_PROGRESS_END = 10.0f;
}  // namespace

void TipAnimation::StartAnimation(const std::vector<Card*>& possibleCardsToMove, TableSpot& newTableSpot,
                                  std::function<void()> animationStartAction,
                                  std::function<void()> animationEndAction) {
  if (possibleCardsToMove.empty()) {
    if (animationEndAction) animationEndAction();
    return;
  }
  tableCards = possibleCardsToMove;
  totalPossibleCardsToMove = static_cast<int>(tableCards.size());
  // Comes before the real cards are detached, so the copies are cloned from them as they lie on
  // the table.
  MakeFakeCards();
  if (animationStartAction) animationStartAction();
  // The group's own cards stay lit above the shade while their copies show the move.
  for (Card* card : tableCards) card->OnCardDettach(nullptr);
  SlideFakeCards(newTableSpot, std::move(animationEndAction));
}

void TipAnimation::MakeFakeCards() {
  const int n = totalPossibleCardsToMove;
  // The group comes top card first. For three cards of orders 12, 11 and 10 the additions are 4, 2
  // and 0, which gives 16, 13 and 10.
  for (int i = 0; i < n; ++i) {
    const Card& tableCard = *tableCards[static_cast<std::size_t>(i)];
    Card& fakeCard = tableCard.Clone();
    // Spread out so that each copy's highlight fits between the copy and the copy of the card above it.
    fakeCard.SetOrder(fakeCard.Order() + 2 * (n - 1 - i));
    fakeCard.FlipUp();
    fakeCard.SetBackAlpha(0.0f);
    fakeCard.SetFaceAlpha(1.0f);
    // The bottom card's copy carries the copies of the cards above it, so that one motion moves the group.
    if (i > 0) fakeCards.back()->GetTransform().SetParent(&fakeCard.GetTransform(), true);
    cardHighlightAnimation.StartAnimation(fakeCard.CreateHighlighter());
    fakeCards.push_back(&fakeCard);
  }
}

void TipAnimation::SlideFakeCards(TableSpot& newTableSpot, std::function<void()> animationEndAction) {
  // The last copy made is the bottom card's, the root of the chain, so moving it brings the others
  // along.
  engine::Tweens()
      .Move(fakeCards.back()->GetTransform(), newTableSpot.GetAttachingCardPosition(),
            AnimationParams::ANIMATION_DURATION)
      .SetDelay(SLIDE_DELAY_SECONDS)
      .OnComplete([self = shared_from_this(), end = std::move(animationEndAction)]() mutable {
        self->WaitBeforeEnd(std::move(end));
      });
}

void TipAnimation::WaitBeforeEnd(std::function<void()> animationEndAction) {
  engine::Tweens()
      .To<float>(
          this, [this] { return waitProgress; }, [this](float value) { waitProgress = value; },
          WAIT_PROGRESS_END, WAIT_AT_DESTINATION_SECONDS)
      .StartFrom(0.0f)
      .OnComplete(
          [self = shared_from_this(), end = std::move(animationEndAction)] { self->EndAnimation(end); });
}

void TipAnimation::EndAnimation(const std::function<void()>& animationEndAction) {
  for (Card* fakeCard : fakeCards)
    cardHighlightAnimation.HideCardAndHighlighter(*fakeCard->Get<CardHighlighter>());
  // Runs while the copies still exist and before the real cards are attached again.
  if (animationEndAction) animationEndAction();
  for (std::size_t i = 0; i < tableCards.size(); ++i) {
    tableCards[i]->OnCardAttach(nullptr, Card::KEEP_ORDER);
    fakeCards[i]->SelfDestroy();
  }
}

}  // namespace game
