#include "game/rules/PlayerMovementHistoryStore.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/rules/PlayerMovementUndo.h"
#include "game/settings/Preferences.h"
#include "game/table/Deck.h"
#include "game/table/TableSpots.h"

namespace game {

namespace {

PlayerMovementRecord ToRecord(const PlayerMovement& playerMovement) {
  return {playerMovement.carsdName,        playerMovement.oldTableSpotName,
          playerMovement.newTableSpotName, static_cast<int>(playerMovement.playerMovementType),
          playerMovement.needsFlip,        playerMovement.oldCardOrder};
}

// The stored fields as read, and no live references yet.
PlayerMovement FromRecord(const PlayerMovementRecord& record) {
  PlayerMovement playerMovement =
      PlayerMovement::OfKind(static_cast<PlayerMovementType>(record.playerMovementType));
  playerMovement.carsdName = record.carsdName;
  playerMovement.oldTableSpotName = record.oldTableSpotName;
  playerMovement.newTableSpotName = record.newTableSpotName;
  playerMovement.needsFlip = record.needsFlip;
  playerMovement.oldCardOrder = record.oldCardOrder;
  return playerMovement;
}

Card* FindCard(const Deck& deck, const std::string& name) {
  try {
    return &deck.GetCardByName(name);
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// Why a name does not resolve, or nothing; an empty name stands for no spot.
std::optional<std::string> FindSpot(const TableSpots& tableSpots, const std::string& name, TableSpot*& spot) {
  spot = name.empty() ? nullptr : tableSpots.GetTableSpotByName(name);
  if (!name.empty() && spot == nullptr) return "no spot is named \"" + name + "\"";
  return std::nullopt;
}

// Sets the live references from the stored names; why that failed, or nothing.
std::optional<std::string> RebuildReferences(PlayerMovement& playerMovement, const Deck& deck,
                                             const TableSpots& tableSpots) {
  std::vector<Card*> cards;
  for (const std::string& name : playerMovement.carsdName) {
    Card* card = FindCard(deck, name);
    if (card == nullptr) return "no card is named \"" + name + "\"";
    cards.push_back(card);
  }
  playerMovement.SetCards(std::move(cards));
  TableSpot* oldTableSpot = nullptr;
  TableSpot* newTableSpot = nullptr;
  if (auto problem = FindSpot(tableSpots, playerMovement.oldTableSpotName, oldTableSpot)) return problem;
  if (auto problem = FindSpot(tableSpots, playerMovement.newTableSpotName, newTableSpot)) return problem;
  playerMovement.SetOldTableSpot(oldTableSpot);
  playerMovement.SetNewTableSpot(newTableSpot);
  return std::nullopt;
}

bool IsTipOrUndo(PlayerMovementType playerMovementType) {
  return playerMovementType == PlayerMovementType::TIP || playerMovementType == PlayerMovementType::UNDO;
}

}  // namespace

void PlayerMovementHistoryStore::Save(const std::vector<PlayerMovement>& playerMovements) {
  std::vector<PlayerMovementRecord> records;
  records.reserve(playerMovements.size());
  for (const PlayerMovement& playerMovement : playerMovements) records.push_back(ToRecord(playerMovement));
  Preferences::SavePlayerMovements(records);
}

void PlayerMovementHistoryStore::Clear() { Preferences::ClearPlayerMovements(); }

std::vector<PlayerMovement> PlayerMovementHistoryStore::Restore(const Deck& deck,
                                                                const TableSpots& tableSpots,
                                                                Rebuild rebuild) {
  const std::vector<PlayerMovementRecord> records = Preferences::GetPlayerMovements();
  std::vector<PlayerMovement> playerMovements;
  playerMovements.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    PlayerMovement playerMovement = FromRecord(records[i]);
    std::optional<std::string> problem;
    if (rebuild == Rebuild::EVERY_RECORD || !IsTipOrUndo(playerMovement.playerMovementType))
      problem = RebuildReferences(playerMovement, deck, tableSpots);
    if (!problem) problem = PlayerMovementUndo::FindWhatIsMissing(playerMovement);
    if (problem) {
      engine::Log::Warning(std::string("Stored \"") + Preferences::PLAYER_MOVEMENTS + "\" movement " +
                           std::to_string(i + 1) + " left out of the resumed history: " + *problem);
      continue;
    }
    playerMovements.push_back(std::move(playerMovement));
  }
  return playerMovements;
}

}  // namespace game
