#include "game/input/CardInputHandler.h"

#include <stdexcept>

#include "engine/core/Ray.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/input/InputChecker.h"
#include "game/rules/Solutioner.h"
#include "game/settings/ConfigurationHandler.h"
#include "game/table/Card.h"
#include "game/table/Foundation.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/TableSpot.h"
#include "game/table/Waste.h"

namespace game {

namespace {
TableSpot* SpotHit(const std::optional<engine::RaycastHit>& hit) {
  return hit ? hit->object->Get<TableSpot>() : nullptr;
}
}  // namespace

bool CardInputHandler::IsCardInputAvailable(const Card& card) {
  const TableSpot* tableSpot = card.GetTableSpot();
  return tableSpot != nullptr && !tableSpot->AreThereDettachedCards();
}

void CardInputHandler::OnCreated() {
  engine::Input& input = engine::Input::Current();
  // The table reads one finger; a second one landing must not start a second grab.
  input.SetMultiTouchEnabled(false);
  cardDragOffset = input.Dpi() * CARD_DRAG_OFFSET_INCHES;
  pauseListener = input.AddPauseListener([this](bool paused) {
    // The finger's lift will never arrive once the app is away: end the hold now, as a lift would.
    if (paused) OnInputPointEnd();
  });
}

void CardInputHandler::OnFirstFrame() {
  solutioner = Get<Solutioner>();
  if (solutioner == nullptr) throw std::logic_error("CardInputHandler needs a Solutioner on its object");
}

void CardInputHandler::OnDestroyed() {
  if (engine::Input::HasCurrent()) engine::Input::Current().RemovePauseListener(pauseListener);
}

void CardInputHandler::OnFrame() {
  const engine::Input& input = engine::Input::Current();
  if (input.TouchCount() != 1) return;
  const engine::Touch& touch = input.GetTouch(0);
  const glm::vec3 position(touch.position, 0.0f);
  switch (touch.phase) {
    case engine::TouchPhase::BEGAN:
      OnInputPointBegin(position);
      break;
    case engine::TouchPhase::MOVED:
      OnInputPointMove(position);
      break;
    case engine::TouchPhase::ENDED:
      // A quick flick moves and lifts within one frame, and only the lift tells where it ended.
      CarryHeldCard(position);
      OnInputPointEnd();
      break;
    case engine::TouchPhase::CANCELED:
      OnInputPointEnd();
      break;
    case engine::TouchPhase::STATIONARY:
      break;
  }
}

void CardInputHandler::OnInputPointBegin(const glm::vec3& screenPoint) {
  const engine::ui::EventSystem* eventSystem = engine::ui::EventSystem::Current();
  if (eventSystem != nullptr && eventSystem->IsPointerOverControl(glm::vec2(screenPoint))) return;
  // Asked only now, so that a press on a button does not use up the table's interval.
  if (!InputChecker::Shared().IsCardInputAvailable()) return;
  initialTapTime = engine::Time::SinceStart();

  const std::optional<TouchTarget> target = FindTouchTarget(screenPoint);
  if (!target) return;
  if (auto* pile = dynamic_cast<Pile*>(target->tableSpot)) {
    HandlePileCardHit(target->card, *pile);
  } else if (dynamic_cast<Waste*>(target->tableSpot) != nullptr) {
    // A fan card still sliding to its slot would be pulled two ways, and one let go would be sent back
    // beside a card that has not reached its own slot yet.
    if (Waste::WasteEnable()) HandleCardHit(target->card, nullptr);
  } else if (dynamic_cast<Foundation*>(target->tableSpot) != nullptr) {
    HandleCardHit(target->card, nullptr);
  } else if (auto* stock = dynamic_cast<Stock*>(target->tableSpot)) {
    stock->OnBuyCard();
  }
}

std::optional<CardInputHandler::TouchTarget> CardInputHandler::FindTouchTarget(
    const glm::vec3& screenPoint) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return std::nullopt;
  const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(screenPoint));
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Current();

  if (const std::optional<engine::RaycastHit> cardHit = physics.Raycast(ray, cardsLayerMask)) {
    Card* card = cardHit->object->Get<Card>();
    if (card == nullptr || !IsCardInputAvailable(*card)) return std::nullopt;
    return TouchTarget{card->GetTableSpot(), card};
  }
  TableSpot* tableSpot = SpotHit(physics.Raycast(ray, tableSpotLayerMask));
  if (tableSpot == nullptr) return std::nullopt;
  return TouchTarget{tableSpot, nullptr};
}

void CardInputHandler::HandleCardHit(Card* card, const std::function<void(Card&)>& onCardValidatedAction) {
  if (card == nullptr || !cardMoveValidator.IsValidDrag(*card)) return;
  handlingCard = card;
  if (onCardValidatedAction) onCardValidatedAction(*card);
  card->GetTableSpot()->DettachCard(*card);
}

void CardInputHandler::HandlePileCardHit(Card* card, Pile& pile) {
  HandleCardHit(card, [&pile](Card& nodeCard) { pile.GroupCardsIntoNode(nodeCard); });
}

void CardInputHandler::OnInputPointMove(const glm::vec3& screenPoint) {
  if (!IsDragging()) return;
  HandlePileLaneSelection();
  UpdateCardPosition(screenPoint);
}

void CardInputHandler::CarryHeldCard(const glm::vec3& screenPoint) {
  if (IsDragging()) UpdateCardPosition(screenPoint);
}

void CardInputHandler::HandlePileLaneSelection() {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  const glm::vec3 cardScreenPoint = camera->WorldToScreenPoint(handlingCard->GetTransform().Position());
  TableSpot* tableSpot = SpotHit(engine::PhysicsWorld::Current().Raycast(
      camera->ScreenPointToRay(glm::vec2(cardScreenPoint)), tableSpotLayerMask));
  // Over bare table the last target holds, so a card that overshoots a little still lands.
  if (tableSpot == nullptr) return;
  if (!cardMoveValidator.IsPossibleMove(tableSpot)) {
    DeselectPileLane();
    return;
  }
  tableSpot->OnSelect();
  selectedTableSpot = tableSpot;
}

void CardInputHandler::UpdateCardPosition(const glm::vec3& screenPoint) {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  engine::Transform& cardTransform = handlingCard->GetTransform();
  const glm::vec3 current = cardTransform.Position();
  glm::vec3 aim(screenPoint.x, screenPoint.y + cardDragOffset, 0.0f);
  if (camera->IsOrthographic()) {
    const glm::vec3 world = camera->ScreenToWorldPoint(aim);
    cardTransform.SetPosition({world.x, world.y, current.z});
  } else {
    // Kept at its depth in front of the camera, the card neither grows nor shrinks as it travels.
    aim.z = camera->WorldToScreenPoint(current).z;
    cardTransform.SetPosition(camera->ScreenToWorldPoint(aim));
  }
}

bool CardInputHandler::IsDragging() const { return handlingCard != nullptr && !IsTap(); }

bool CardInputHandler::IsTap() const {
  return ConfigurationHandler::MoveByTouching() &&
         engine::Time::SinceStart() - initialTapTime <= TAP_MAX_INTERVAL + InputChecker::TIME_TOLERANCE;
}

void CardInputHandler::OnInputPointEnd() {
  if (handlingCard == nullptr) return;
  if (IsTap()) {
    HandleCardTap();
    return;
  }
  // A move lights up the spot the card was over before it; the drop goes where the card is let go.
  HandlePileLaneSelection();
  HandleCardDrop();
  DeselectPileLane();
}

void CardInputHandler::HandleCardTap() {
  Card& card = *handlingCard;
  handlingCard = nullptr;
  TableSpot* ownSpot = card.GetTableSpot();
  if (TableSpot* destination = solutioner->FindValidMove(card, PlayerMovementType::SINGLE_TAP)) {
    destination->SendCardToMe(card, PlayerMovementType::SINGLE_TAP, ownSpot, 0.0f, nullptr);
    return;
  }
  ownSpot->AttachCard(card, false);
  // A waste card that shook while the fan slides would be shaken off its new slot.
  if (dynamic_cast<Waste*>(ownSpot) != nullptr && !Waste::WasteEnable()) return;
  card.Shake();
}

void CardInputHandler::HandleCardDrop() {
  Card& card = *handlingCard;
  handlingCard = nullptr;
  if (cardMoveValidator.IsValidMove(card, selectedTableSpot, PlayerMovementType::DRAG_AND_DROP)) {
    selectedTableSpot->SendCardToMe(card, PlayerMovementType::DRAG_AND_DROP, card.GetTableSpot(), 0.0f,
                                    nullptr);
  } else {
    card.GoBackToItsTableSpot();
  }
}

void CardInputHandler::DeselectPileLane() {
  if (selectedTableSpot == nullptr) return;
  selectedTableSpot->OnDeselect();
  selectedTableSpot = nullptr;
}

}  // namespace game
