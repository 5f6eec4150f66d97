/*
 * Works out a foundation's suit on demand and rewards cards that arrive on it. A finished move
 * gets the base class's handling first, whatever its kind, then passes two early exits before
 * sound and score. Fading does nothing without the renderer looked up at creation.
 */
#include "game/table/Foundation.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/resources/SFXRepository.h"
#include "game/scoring/IGameScoreHandler.h"
#include "game/table/Card.h"

namespace game {

void Foundation::OnCreated() { spriteRenderer = Get<engine::SpriteRenderer>(); }

CardSuit Foundation::Suit() const {
  if (suit != CardSuit::NONE) return suit;
  const Card* top = GetTopCard();
  return top != nullptr ? top->Suit : CardSuit::NONE;
}

void Foundation::SetAlpha(float alpha) {
  if (spriteRenderer != nullptr) spriteRenderer->SetAlpha(alpha);
}

void Foundation::OnCardMoveSuccessfully(PlayerMovementType playerMovementType, TableSpot* oldTableSpot) {
  TableSpot::OnCardMoveSuccessfully(playerMovementType, oldTableSpot);
  // The wand's card is paid for when the wand is used.
  if (playerMovementType == PlayerMovementType::MAGIC_WAND) return;
  // A null old spot fails the cast too, so that card still scores.
  if (dynamic_cast<Foundation*>(oldTableSpot) != nullptr) return;
  SFXRepository::PlayCardMovedToFoundation();
  if (gameScoreHandler != nullptr) gameScoreHandler->OnMoveCardToFoundation();
}

}  // namespace game
