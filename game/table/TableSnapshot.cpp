/*
 * Converts between the live table and its saved form, in which spots and cards are known by their
 * scene object names. Take lists each spot with its cards, and Save passes that list to the
 * preferences together with the match's numbers. Restore goes the other way: it validates the
 * whole snapshot, gathers the deck, and then rebuilds one spot after another.
 * TurnUpCoveredPileTops edits a snapshot and leaves the table alone, so it has to run before
 * Restore to have an effect.
 */
#include "game/table/TableSnapshot.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/settings/Preferences.h"
#include "game/settings/SavedGameValidator.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"

namespace game {

namespace {

TableSpotData DataOf(const TableSpot& spot) {
  TableSpotData data;
  // The name is the key for finding the spot again, so renaming a scene object makes older saved
  // games that mention it fail validation. An empty spot is still listed, with no cards.
  data.name = spot.Object().Name();
  for (const Card* card : spot.GetAllAttachedCards())
    data.cards.push_back(CardData{card->Object().Name(), card->Order(), card->IsFacedUp()});
  return data;
}

// Built from the live table, so that every name it lets through is one the table resolves.
SavedGameValidator ValidatorFor(const Deck& deck, const TableSpots& tableSpots) {
  std::vector<std::string> spotNames;
  for (const TableSpot* spot : tableSpots.GetAllTableSpots()) spotNames.push_back(spot->Object().Name());
  std::vector<std::string> cardLabels;
  for (const Card* card : deck.GetAllCards()) cardLabels.push_back(card->Object().Name());
  return SavedGameValidator(spotNames, cardLabels);
}

void RestoreSpot(const TableSpotData& data, Deck& deck, TableSpot& spot) {
  auto* waste = dynamic_cast<Waste*>(&spot);
  const int totalCards = static_cast<int>(data.cards.size());
  for (const CardData& cardData : data.cards) {
    Card& card = deck.GetCardByName(cardData.name);
    // Turned before the place is computed: a pile counts its face-up cards with this one included,
    // then takes one step back. Cards stored face down need no turn, as the gathered deck already
    // lies that way.
    if (cardData.isFacedUp) card.FlipUp();
    if (waste != nullptr) {
      spot.AttachCard(card, true);
    } else {
      // Attached without renumbering, because the stored order is set below. The card is attached
      // first so that the spot counts it when asked for its place.
      spot.AttachCard(card, false);
      card.GetTransform().SetPosition(spot.GetNextAttachmentPosition(card, cardData, totalCards));
    }
    card.SetOrder(cardData.order);
  }
  // The fan follows from the waste's whole count, known once its last card is on.
  if (waste != nullptr) waste->ReorganizeCards();
}

}  // namespace

std::vector<TableSpotData> TableSnapshot::Take(const TableSpots& tableSpots) {
  std::vector<TableSpotData> spots;
  spots.push_back(DataOf(*tableSpots.stock));
  spots.push_back(DataOf(*tableSpots.waste));
  for (const Pile* pile : tableSpots.piles) spots.push_back(DataOf(*pile));
  for (const Foundation* foundation : tableSpots.foundations) spots.push_back(DataOf(*foundation));
  return spots;
}

SavedGame TableSnapshot::Save(const TableSpots& tableSpots, DrawMode drawMode, bool vegasMode, int score,
                              int movements, std::string timeElapsed, int magicWandClicks, int gameSeed) {
  return Preferences::SaveGame(Take(tableSpots), drawMode, vegasMode, score, movements,
                               std::move(timeElapsed), magicWandClicks, gameSeed);
}

int TableSnapshot::TurnUpCoveredPileTops(SavedGame& savedGame, const TableSpots& tableSpots) {
  int turned = 0;
  for (TableSpotData& data : savedGame.TableSpotsData) {
    // Just the last card matters, as it is the top one; face-down cards beneath it are meant to
    // stay hidden.
    if (data.cards.empty() || data.cards.back().isFacedUp) continue;
    // A face-down top on the stock is normal and is left alone, because the stock is not a Pile.
    if (dynamic_cast<const Pile*>(tableSpots.GetTableSpotByName(data.name)) == nullptr) continue;
    data.cards.back().isFacedUp = true;
    ++turned;
  }
  return turned;
}

bool TableSnapshot::Restore(const SavedGame& savedGame, Deck& deck, TableSpots& tableSpots) {
  // Checked before anything on the table changes, so a refusal has nothing to undo. The loop below
  // also relies on it: it dereferences the spot found for each name without a null check.
  if (const std::optional<std::string> problem = ValidatorFor(deck, tableSpots).FindProblem(savedGame)) {
    engine::Log::Warning("The saved table is not restored: " + *problem);
    return false;
  }
  // Every card starts from the stacked deck, face down and free of the last match, whatever the table held.
  deck.Clear();
  tableSpots.ClearFoundationsSuit();
  for (const TableSpotData& data : savedGame.TableSpotsData)
    RestoreSpot(data, deck, *tableSpots.GetTableSpotByName(data.name));
  return true;
}

}  // namespace game
