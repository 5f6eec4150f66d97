/*
 * Adds the input component to the finder's existing object instead of creating another, then sets
 * the two layer masks that keep cards and spots apart for it.
 */
#include "scene/BuildCardInput.h"

#include "engine/core/SceneObject.h"
#include "game/input/CardInputHandler.h"
#include "game/rules/Solutioner.h"
#include "scene/TableLayout.h"

namespace scene {

game::CardInputHandler& BuildCardInput(game::Solutioner& solutioner) {
  auto& cardInputHandler = solutioner.Object().AddComponent<game::CardInputHandler>();
  cardInputHandler.cardsLayerMask = TableLayout::CARDS_LAYER_MASK;
  cardInputHandler.tableSpotLayerMask = TableLayout::TABLE_SPOT_LAYER_MASK;
  return cardInputHandler;
}

}  // namespace scene
