/*
 * Checks a parsed snapshot from the cheapest test to the dearest: draw mode, time text, then the
 * table spot by spot. The first problem found ends the check and is returned as a text that gives
 * its place, such as TableSpotsData[2].cards[0]. One set of placed cards is carried through all
 * spots, which reveals a card stored in two of them and, by its final size, a card stored in none.
 */
#include "game/settings/SavedGameValidator.h"

#include <array>
#include <string_view>

#include "game/settings/StoredRecord.h"

namespace game {

namespace {

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// Two-digit fields joined by colons, each below its limit.
bool IsFieldsBelow(std::string_view text, std::span<const int> limits) {
  // Two digits per field and a colon between fields: two fields take 2 * 3 - 1 = 5 characters,
  // three take 8. This test must come first, since it keeps the indexing below inside the text.
  if (text.size() != limits.size() * 3 - 1) return false;
  for (std::size_t index = 0; index < limits.size(); ++index) {
    // Fields start at 0, 3 and 6, each after the first with its colon just before it.
    const std::size_t start = index * 3;
    if (index > 0 && text[start - 1] != ':') return false;
    if (!IsDigit(text[start]) || !IsDigit(text[start + 1])) return false;
    // "59" gives 5 * 10 + 9 = 59 and passes a limit of 60; "60" does not.
    if ((text[start] - '0') * 10 + (text[start + 1] - '0') >= limits[index]) return false;
  }
  return true;
}

// The clock is stored as minutes and seconds, with hours in front from one hour on ("03:07", "01:02:05").
bool IsTimeText(std::string_view text) {
  constexpr std::array<int, 2> MINUTES_SECONDS = {60, 60};
  // The longest time accepted is therefore "23:59:59".
  constexpr std::array<int, 3> HOURS_MINUTES_SECONDS = {24, 60, 60};
  return IsFieldsBelow(text, MINUTES_SECONDS) || IsFieldsBelow(text, HOURS_MINUTES_SECONDS);
}

}  // namespace

// The names are copied, so the spans need not outlive the constructor. Equal labels collapse in
// the set, so the card count required later is that of distinct labels.
SavedGameValidator::SavedGameValidator(std::span<const std::string> spotNames,
                                       std::span<const std::string> cardLabels)
    : spotNames_(spotNames.begin(), spotNames.end()), cardLabels_(cardLabels.begin(), cardLabels.end()) {}

std::optional<std::string> SavedGameValidator::FindProblem(const SavedGame& savedGame) const {
  // Tested as a number, since an enum variable can hold one that names no mode.
  const int drawMode = static_cast<int>(savedGame.DrawMode);
  if (!IsDrawMode(drawMode)) return "DrawMode " + std::to_string(drawMode) + " is not a draw mode";
  if (!IsTimeText(savedGame.TimeElapsed))
    return "TimeElapsed " + StoredRecord::Quoted(savedGame.TimeElapsed) + " is not a time text";
  return FindTableProblem(savedGame.TableSpotsData);
}

std::optional<std::string> SavedGameValidator::FindTableProblem(
    const std::vector<TableSpotData>& spots) const {
  NameSet seenSpots;
  // Declared outside the loop so that it gathers the cards of every spot.
  NameSet placedCards;
  for (std::size_t index = 0; index < spots.size(); ++index) {
    const TableSpotData& spot = spots[index];
    const std::string path = "TableSpotsData[" + std::to_string(index) + "]";
    if (!spotNames_.contains(spot.name))
      return path + " names the unknown spot " + StoredRecord::Quoted(spot.name);
    if (!seenSpots.insert(spot.name).second)
      return path + " stores the spot " + StoredRecord::Quoted(spot.name) + " again";
    if (auto problem = FindSpotProblem(spot, path, placedCards)) return problem;
  }
  // Each placed card is a known label and none is placed twice, so equal sizes prove that every
  // card is present. With 52 labels and 51 cards placed, one is missing and the snapshot is
  // refused.
  if (placedCards.size() != cardLabels_.size()) {
    return "the table holds " + std::to_string(placedCards.size()) + " cards instead of " +
           std::to_string(cardLabels_.size());
  }
  return std::nullopt;
}

std::optional<std::string> SavedGameValidator::FindSpotProblem(const TableSpotData& spot,
                                                               const std::string& path,
                                                               NameSet& placedCards) const {
  for (std::size_t index = 0; index < spot.cards.size(); ++index) {
    const CardData& card = spot.cards[index];
    const std::string cardPath = path + ".cards[" + std::to_string(index) + "]";
    if (!cardLabels_.contains(card.name))
      return cardPath + " names the unknown card " + StoredRecord::Quoted(card.name);
    // The insertion fails if the card already lies in this spot or in an earlier one.
    if (!placedCards.insert(card.name).second)
      return cardPath + " places " + StoredRecord::Quoted(card.name) + " again";
    // Cards are stored bottom first, so each one's order is its position in the spot.
    if (card.order != static_cast<int>(index)) {
      return cardPath + " has order " + std::to_string(card.order) + " instead of " + std::to_string(index);
    }
  }
  return std::nullopt;
}

}  // namespace game
