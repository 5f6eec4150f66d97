#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/input/IInputEvents.h"
#include "game/rules/CardMoveValidator.h"

namespace game {

class Card;
class Pile;
class Solutioner;
class TableSpot;

// Turns one finger on the table into card actions: a face-up card is picked up (a pile card with the cards
// above it), rides a little above the finger so the finger does not hide it, lights up the spot under it,
// and lands there on release if the rules allow; a short touch instead sends the card wherever the move
// finder says; a touch on the stock draws. It lives on the move finder's object.
class CardInputHandler : public engine::Component, public IInputEvents {
 public:
  static constexpr double TAP_MAX_INTERVAL = 0.25;
  static constexpr float CARD_DRAG_OFFSET_INCHES = 0.2f;

  // Set in the scene.
  std::uint32_t cardsLayerMask = 0;
  std::uint32_t tableSpotLayerMask = 0;

  void EnableCardInput() { SetEnabled(true); }
  void DisableCardInput() { SetEnabled(false); }

  void OnInputPointBegin(const glm::vec3& screenPoint) override;
  void OnInputPointMove(const glm::vec3& screenPoint) override;
  void OnInputPointEnd() override;

  // Whether a touch may take this card: not while any card is held or flying between spots.
  static bool IsCardInputAvailable(const Card& card);

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  // The spot a touch lands on and the card it picked there, if any.
  struct TouchTarget {
    TableSpot* tableSpot = nullptr;
    Card* card = nullptr;
  };

  std::optional<TouchTarget> FindTouchTarget(const glm::vec3& screenPoint) const;
  void HandleCardHit(Card* card, const std::function<void(Card&)>& onCardValidatedAction);
  void HandlePileCardHit(Card* card, Pile& pile);
  void HandlePileLaneSelection();
  void UpdateCardPosition(const glm::vec3& screenPoint);
  // Brings a dragged card to the finger's point without judging the spot under it.
  void CarryHeldCard(const glm::vec3& screenPoint);
  bool IsDragging() const;
  bool IsTap() const;
  void HandleCardTap();
  void HandleCardDrop();
  void DeselectPileLane();

  float cardDragOffset = 0.0f;
  Solutioner* solutioner = nullptr;
  Card* handlingCard = nullptr;
  TableSpot* selectedTableSpot = nullptr;
  CardMoveValidator cardMoveValidator;
  double initialTapTime = 0.0;
  int pauseListener = 0;
};

}  // namespace game
