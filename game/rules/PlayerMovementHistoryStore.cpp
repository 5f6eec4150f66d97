/*
 * Turns movements into JSON texts, one per movement, and turns stored records back into movements
 * with live cards and spots. Append, Erase and Reset edit the list of texts and raise changed_;
 * Write joins the texts for Preferences only when that flag is up, then lowers it. Restore is
 * static and reads from Preferences, so it fills no instance's list: a store that is to carry on a
 * restored history has to be given it through Reset.
 */
#include "game/rules/PlayerMovementHistoryStore.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/rules/PlayerMovementUndo.h"
#include "game/settings/JsonHelper.h"
#include "game/settings/Preferences.h"
#include "game/settings/StoredRecord.h"
#include "game/table/Deck.h"
#include "game/table/TableSpots.h"

namespace game {

namespace {

PlayerMovementRecord ToRecord(const PlayerMovement& playerMovement) {
  // The values are matched by position, so their order must follow PlayerMovementRecord. The kind
  // is stored as its number, a STOCK movement as 6.
  return {playerMovement.carsdName,        playerMovement.oldTableSpotName,
          playerMovement.newTableSpotName, static_cast<int>(playerMovement.playerMovementType),
          playerMovement.needsFlip,        playerMovement.oldCardOrder};
}

// The stored fields as read, and no live references yet.
PlayerMovement FromRecord(const PlayerMovementRecord& record) {
  // The cast checks no range. A number outside the enum, such as 0 or 9, gets through here and
  // matches no case in FindWhatIsMissing, which then reports it.
  PlayerMovement playerMovement =
      PlayerMovement::OfKind(static_cast<PlayerMovementType>(record.playerMovementType));
  playerMovement.carsdName = record.carsdName;
  playerMovement.oldTableSpotName = record.oldTableSpotName;
  playerMovement.newTableSpotName = record.newTableSpotName;
  playerMovement.needsFlip = record.needsFlip;
  playerMovement.oldCardOrder = record.oldCardOrder;
  return playerMovement;
}

// Turns the deck's exception into nullptr, so that an unknown name costs one record and not the
// whole restore.
Card* FindCard(const Deck& deck, const std::string& name) {
  try {
    return &deck.GetCardByName(name);
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// Why a name does not resolve, or nothing; an empty name stands for no spot.
std::optional<std::string> FindSpot(const TableSpots& tableSpots, const std::string& name, TableSpot*& spot) {
  // An empty name gives nullptr without a problem; whether the movement can do without that spot
  // is left to FindWhatIsMissing, which knows the kind.
  spot = name.empty() ? nullptr : tableSpots.GetTableSpotByName(name);
  if (!name.empty() && spot == nullptr) return "no spot is named " + StoredRecord::Quoted(name);
  return std::nullopt;
}

// Sets the live references from the stored names; why that failed, or nothing.
std::optional<std::string> RebuildReferences(PlayerMovement& playerMovement, const Deck& deck,
                                             const TableSpots& tableSpots) {
  std::vector<Card*> cards;
  for (const std::string& name : playerMovement.carsdName) {
    Card* card = FindCard(deck, name);
    if (card == nullptr) return "no card is named " + StoredRecord::Quoted(name);
    cards.push_back(card);
  }
  playerMovement.SetCards(std::move(cards));
  TableSpot* oldTableSpot = nullptr;
  TableSpot* newTableSpot = nullptr;
  // Both names are resolved before either spot is set. A failure here still leaves the cards set,
  // so a movement with a problem must be dropped, as Restore does.
  if (auto problem = FindSpot(tableSpots, playerMovement.oldTableSpotName, oldTableSpot)) return problem;
  if (auto problem = FindSpot(tableSpots, playerMovement.newTableSpotName, newTableSpot)) return problem;
  playerMovement.SetOldTableSpot(oldTableSpot);
  playerMovement.SetNewTableSpot(newTableSpot);
  return std::nullopt;
}

// The kinds that FindWhatIsMissing accepts without cards or spots. Restore can therefore keep them
// unresolved, even when their names no longer match anything.
bool IsTipOrUndo(PlayerMovementType playerMovementType) {
  return playerMovementType == PlayerMovementType::TIP || playerMovementType == PlayerMovementType::UNDO;
}

}  // namespace

void PlayerMovementHistoryStore::Append(const PlayerMovement& playerMovement) {
  recordTexts_.push_back(engine::Json::Write(ToRecord(playerMovement)));
  changed_ = true;
}

// The index must be that of an existing text, since erasing at or past the end is undefined. Later
// texts move down by one.
void PlayerMovementHistoryStore::Erase(std::size_t index) {
  recordTexts_.erase(recordTexts_.begin() + static_cast<std::ptrdiff_t>(index));
  changed_ = true;
}

void PlayerMovementHistoryStore::Reset(const std::vector<PlayerMovement>& playerMovements) {
  recordTexts_.clear();
  for (const PlayerMovement& playerMovement : playerMovements) Append(playerMovement);
  // Append has raised the flag already unless the history is empty; without this line an empty
  // history would never replace the stored one.
  changed_ = true;
}

void PlayerMovementHistoryStore::Clear() {
  recordTexts_.clear();
  // Nothing is left to write: with the flag up, the next Write would store an empty list under the
  // key just cleared.
  changed_ = false;
  Preferences::ClearPlayerMovements();
}

void PlayerMovementHistoryStore::Write() {
  if (!changed_) return;
  Preferences::SavePlayerMovementsText(Text());
  changed_ = false;
}

std::string PlayerMovementHistoryStore::Text() const {
  return JsonHelper::writtenElementsToJson(recordTexts_);
}

std::vector<PlayerMovement> PlayerMovementHistoryStore::Restore(const Deck& deck,
                                                                const TableSpots& tableSpots,
                                                                Rebuild rebuild) {
  const std::vector<PlayerMovementRecord> records = Preferences::GetPlayerMovements();
  std::vector<PlayerMovement> playerMovements;
  playerMovements.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    PlayerMovement playerMovement = FromRecord(records[i]);
    std::optional<std::string> problem;
    // Under UNDOABLE_RECORDS a tip naming an unknown card stays in the history; under EVERY_RECORD
    // the same record is left out.
    if (rebuild == Rebuild::EVERY_RECORD || !IsTipOrUndo(playerMovement.playerMovementType))
      problem = RebuildReferences(playerMovement, deck, tableSpots);
    // Has to follow the rebuild, because it tests the live pointers and the types of the spots. An
    // earlier problem is kept as the reason.
    if (!problem) problem = PlayerMovementUndo::FindWhatIsMissing(playerMovement);
    if (problem) {
      // The number counts stored records from one, including those left out: the record at index 2
      // is movement 3.
      engine::Log::Warning(std::string("Stored \"") + Preferences::PLAYER_MOVEMENTS + "\" movement " +
                           std::to_string(i + 1) + " left out of the resumed history: " + *problem);
      continue;
    }
    playerMovements.push_back(std::move(playerMovement));
  }
  return playerMovements;
}

}  // namespace game
