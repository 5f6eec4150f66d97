#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rules/PlayerMovementHandler.h"
#include "game/table/Card.h"
#include "game/table/TableSpot.h"
#include "game/table/TableSpots.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {

// The real table with the scene's own movement history: moves go through the spots as the player, the
// stock and the wand make them, so that what gets undone is what the table itself recorded.
class UndoTest : public TableFixture {
 protected:
  PlayerMovementHandler& History() const { return *table.playerMovementHandler; }

  // Every card of every spot as the player would see it: spot, name, place, face, world position (to a
  // thousandth) and layer, bottom first. Two tables that read alike here look alike on screen.
  std::vector<std::string> TableState() const {
    std::vector<std::string> state;
    for (const TableSpot* spot : table.tableSpots->GetAllTableSpots()) {
      for (const Card* card : spot->GetAllAttachedCards()) {
        const glm::vec3 position = card->GetTransform().Position();
        const bool isChildOfSpot = card->GetTransform().Parent() == &spot->GetTransform();
        char line[160];
        std::snprintf(line, sizeof line, "%s: %s #%d %s (%.3f, %.3f, %.3f) %s%s",
                      spot->Object().Name().c_str(), card->ToString().c_str(), card->Order(),
                      card->IsFacedUp() ? "up" : "down", Rounded(position.x), Rounded(position.y),
                      Rounded(position.z), card->Face().SortingLayerName().c_str(),
                      isChildOfSpot ? "" : " (not a child of its spot)");
        state.emplace_back(line);
      }
    }
    return state;
  }

  // A player's move: the grabbed card takes the cards above it along, leaves its spot and flies over.
  void Drop(std::string_view cardName, TableSpot& from, TableSpot& to,
            PlayerMovementType type = PlayerMovementType::DRAG_AND_DROP) {
    Card& card = CardNamed(cardName);
    if (auto* pile = dynamic_cast<Pile*>(&from)) pile->GroupCardsIntoNode(card);
    from.DettachCard(card);
    to.SendCardToMe(card, type, &from, 0.0f, nullptr);
    SettleDown();
  }

  // What the match controller does on the undo button, short of the score and the input gates.
  void UndoAsTheMatchControllerDoes() {
    History().UndoMovement([this] { ++undoEnds; });
    History().SaveMovement(PlayerMovement::OfKind(PlayerMovementType::UNDO));
  }

  // The stock refuses to recycle while any card is off the table, as a card still in the deck is.
  void PutAwayTheOtherCards() {
    for (Card* card : table.deck->GetAllCards()) {
      if (card->GetTableSpot() == nullptr) FoundationAt(3).AttachCard(*card, true);
    }
  }

  // Long enough for any motion of the table to end, the wand's wait aside.
  void SettleDown() { Seconds(1.0); }

  int undoEnds = 0;

 private:
  // Without -0.000, which would make equal tables read differently.
  static double Rounded(float value) {
    return std::round(static_cast<double>(value) * 1000.0) / 1000.0 + 0.0;
  }
};

}  // namespace game::testing
