#include "game/animation/MagicWandAnimation.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/AnimationOrientation.h"
#include "game/animation/FlipCardAnimation.h"
#include "game/resources/AnimationRepository.h"
#include "game/rules/PlayerMovementType.h"
#include "game/table/Card.h"
#include "game/table/TableSpot.h"

namespace game {

namespace {
constexpr float RISE_HEIGHT = 3.0f;
constexpr float RISE_DELAY_SECONDS = 0.3f;
constexpr float RISE_SECONDS = 0.4f;
constexpr float SHINE_SECONDS = 0.8f;
constexpr float SHINE_PROGRESS_END = 10.0f;
// Gives the shine a moment to start fading before the card leaves it.
constexpr float SEND_DELAY_SECONDS = 0.2f;
}  // namespace

void MagicWandAnimation::StartAnimation(MagicWandAnimationParams magicWandParams) {
  if (magicWandParams.Card == nullptr || magicWandParams.TableSpotDestination == nullptr) {
    if (magicWandParams.AnimationEndAction) magicWandParams.AnimationEndAction();
    return;
  }
  animatedCard = magicWandParams.Card;
  oldTableSpot = animatedCard->GetTableSpot();
  tableSpotDestination = magicWandParams.TableSpotDestination;
  animationEndAction = std::move(magicWandParams.AnimationEndAction);
  if (magicWandParams.AnimationStartAction) magicWandParams.AnimationStartAction();
  LiftCards();
  RaiseCard();
}

void MagicWandAnimation::LiftCards() const {
  // The card leaves from under the cards above it; they are lifted with it so that the whole column stays
  // lit above the shade, and the layout of the old spot puts them back at the end.
  animatedCard->OnCardDettach(nullptr);
  if (oldTableSpot == nullptr) return;
  const std::vector<Card*> cards = oldTableSpot->GetAllAttachedCards();
  const auto card = std::find(cards.rbegin(), cards.rend(), animatedCard);
  if (card == cards.rend()) return;
  for (auto above = cards.rbegin(); above != card; ++above) (*above)->OnCardDettach(nullptr);
}

void MagicWandAnimation::RaiseCard() {
  engine::Transform& transform = animatedCard->GetTransform();
  const glm::vec3 raised = transform.Position() + glm::vec3(0.0f, RISE_HEIGHT, 0.0f);
  engine::Tweens()
      .Move(transform, raised, RISE_SECONDS)
      .SetDelay(RISE_DELAY_SECONDS)
      .OnComplete([self = shared_from_this()] { self->RevealCard(); });
}

void MagicWandAnimation::RevealCard() {
  FlipCardAnimation().RevealCard(
      *animatedCard, 0.0f, nullptr, [self = shared_from_this()] { self->ShineCard(); },
      AnimationOrientation::RIGHT);
}

void MagicWandAnimation::ShineCard() {
  engine::Transform* shine = AnimationRepository::GetAnimatedShinningLayer();
  shine->SetPosition(animatedCard->GetTransform().Position());
  engine::Tweens()
      .To<float>(
          this, [this] { return shineProgress; }, [this](float value) { shineProgress = value; },
          SHINE_PROGRESS_END, SHINE_SECONDS)
      .StartFrom(0.0f)
      .OnComplete([self = shared_from_this(), shine] {
        // The shine's own hide animation gives the layer back to its pool.
        shine->Object().Get<engine::Animator>()->SetTrigger(TRIGGER_HIDE_CARD_SHINNING);
        self->SendCard();
      });
}

void MagicWandAnimation::SendCard() {
  tableSpotDestination->SendCardToMe(*animatedCard, PlayerMovementType::MAGIC_WAND, oldTableSpot,
                                     SEND_DELAY_SECONDS,
                                     [self = shared_from_this()] { self->OnCardArrived(); });
}

void MagicWandAnimation::OnCardArrived() {
  // Closes the gap the card left and brings the lifted cards back down onto the table.
  if (oldTableSpot != nullptr) oldTableSpot->ReattachAllCards();
  if (animationEndAction) animationEndAction();
}

}  // namespace game
