/*
 * Builds movement records through factories that share one private constructor. The constructor
 * reads the names of the cards and spots from their scene objects at once, so the names remain
 * valid for storage when the live references are replaced later. Each factory then sets the field
 * particular to its kind.
 */
#include "game/rules/PlayerMovement.h"

#include <utility>

#include "game/table/Card.h"
#include "game/table/TableSpot.h"

namespace game {

namespace {
std::string SpotName(const TableSpot* spot) {
  // A record without spots, such as one from OfKind, gets empty names.
  return spot != nullptr ? spot->Object().Name() : std::string();
}
}  // namespace

PlayerMovement::PlayerMovement(std::vector<Card*> movedCards, TableSpot* oldSpot, TableSpot* newSpot,
                               PlayerMovementType type)
    : oldTableSpotName(SpotName(oldSpot)),
      newTableSpotName(SpotName(newSpot)),
      playerMovementType(type),
      cards(std::move(movedCards)),
      oldTableSpot(oldSpot),
      newTableSpot(newSpot) {
  // Reads the member, since the parameter movedCards has been moved from. The names keep the order
  // of the cards.
  carsdName.reserve(cards.size());
  for (const Card* card : cards) carsdName.push_back(card->Object().Name());
}

PlayerMovement PlayerMovement::OfKind(PlayerMovementType playerMovementType) {
  return PlayerMovement({}, nullptr, nullptr, playerMovementType);
}

PlayerMovement PlayerMovement::OfCards(std::vector<Card*> cards, TableSpot* oldTableSpot,
                                       TableSpot* newTableSpot, PlayerMovementType playerMovementType,
                                       bool needsFlip) {
  PlayerMovement movement(std::move(cards), oldTableSpot, newTableSpot, playerMovementType);
  movement.needsFlip = needsFlip;
  return movement;
}

PlayerMovement PlayerMovement::OfMagicWand(std::vector<Card*> cards, TableSpot* oldTableSpot,
                                           TableSpot* newTableSpot, int oldCardOrder) {
  PlayerMovement movement(std::move(cards), oldTableSpot, newTableSpot, PlayerMovementType::MAGIC_WAND);
  movement.oldCardOrder = oldCardOrder;
  return movement;
}

}  // namespace game
