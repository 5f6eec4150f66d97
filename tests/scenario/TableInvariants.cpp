/*
 * Checks a solitaire table at two levels and reports each fault as a line of text, with an empty
 * list meaning none was found. TableFaults looks at the live table alone: which spot holds each
 * card, the orders, the faces and the runs. StoredSnapshotFaults compares the live table with the
 * match in the preferences, spot by spot and card by card. The helpers append to one shared list
 * and do not stop at the first fault, so a single misplaced card can give several lines.
 */
#include "tests/scenario/TableInvariants.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/settings/Preferences.h"
#include "game/settings/SavedGameValidator.h"
#include "game/settings/StoredRecord.h"
#include "game/table/Card.h"
#include "game/table/CardSuitColor.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/TableSnapshot.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"

namespace scenario {

namespace {

using Faults = std::vector<std::string>;

// Accepts null because a card's own spot is printed through it, and a card may name none.
std::string NameOf(const game::TableSpot* spot) {
  return spot != nullptr ? spot->Object().Name() : "no spot";
}

// Counted from 1, as a player counts the cards of a spot.
std::string PlaceOf(std::size_t index) { return "card " + std::to_string(index + 1) + " from the bottom"; }

// Checks the link between cards and spots from both sides: each spot's cards must belong to the
// deck and point back at that spot, and each card of the deck must turn up on some spot.
void FindPlacementFaults(const scene::TableHandles& table, Faults& faults) {
  const std::vector<game::Card*>& deckCards = table.deck->GetAllCards();
  if (deckCards.size() != game::Deck::TOTAL_CARDS)
    faults.push_back("the deck has " + std::to_string(deckCards.size()) + " cards, not " +
                     std::to_string(game::Deck::TOTAL_CARDS));
  const std::set<const game::Card*> ofTheDeck(deckCards.begin(), deckCards.end());

  // Gathered over all spots first, since a card can be called missing only after the last spot has
  // been looked at.
  std::set<const game::Card*> placed;
  for (const game::TableSpot* spot : table.tableSpots->GetAllTableSpots()) {
    for (const game::Card* card : spot->GetAllAttachedCards()) {
      placed.insert(card);
      if (!ofTheDeck.contains(card)) {
        faults.push_back(NameOf(spot) + " holds " + card->Object().Name() + ", which is no card of the deck");
        // A card from outside the deck gets this one fault; its spot and parent are not looked
        // into.
        continue;
      }
      // This also shows a card attached to two spots: it can name only one of them, so the other
      // reports it.
      if (card->GetTableSpot() != spot)
        faults.push_back(card->ToString() + " lies on " + NameOf(spot) + " but names " +
                         NameOf(card->GetTableSpot()) + " as its spot");
      // A card still hanging on another card is a group that was never let go.
      const engine::Transform* parent = card->GetTransform().Parent();
      if (parent != &spot->GetTransform())
        faults.push_back(card->ToString() + " hangs on " + parent->Object().Name() + " instead of lying on " +
                         NameOf(spot) + " itself");
    }
  }
  for (const game::Card* card : deckCards) {
    if (!placed.contains(card)) faults.push_back(card->ToString() + " lies on no spot");
  }
}

// A card's order must equal its index from the bottom, starting at 0. The text counts places from
// 1, so the third card is right with order 2 and a fault calls it "card 3 from the bottom".
void FindOrderFaults(const game::TableSpot& spot, Faults& faults) {
  const std::vector<game::Card*> cards = spot.GetAllAttachedCards();
  for (std::size_t index = 0; index < cards.size(); ++index) {
    if (cards[index]->Order() != static_cast<int>(index))
      faults.push_back(NameOf(&spot) + ": " + cards[index]->ToString() + ", " + PlaceOf(index) +
                       ", has order " + std::to_string(cards[index]->Order()));
  }
}

// For spots whose cards must all show the same side. The fault names the side found, which is the
// opposite of the one asked for.
void FindFacesAllOneWay(const game::TableSpot& spot, bool faceUp, Faults& faults) {
  for (const game::Card* card : spot.GetAllAttachedCards()) {
    if (card->IsFacedUp() != faceUp)
      faults.push_back(NameOf(&spot) + ": " + card->ToString() + " lies face " + (faceUp ? "down" : "up"));
  }
}

// Face-down cards may lie only beneath the face-up ones, and the top card must be face up. Down,
// down, up, up passes; down, up, down gives two faults, one for the last pair and one for the top
// card.
void FindPileFaceFaults(const game::Pile& pile, Faults& faults) {
  const std::vector<game::Card*> cards = pile.GetAllAttachedCards();
  for (std::size_t index = 1; index < cards.size(); ++index) {
    if (cards[index - 1]->IsFacedUp() && !cards[index]->IsFacedUp())
      faults.push_back(NameOf(&pile) + ": " + cards[index]->ToString() + " lies face down on the face-up " +
                       cards[index - 1]->ToString());
  }
  // The pair check above cannot see a pile that is face down throughout, or a single face-down
  // card; this one does. An empty pile is allowed.
  if (!cards.empty() && !cards.back()->IsFacedUp())
    faults.push_back(NameOf(&pile) + ": its top card " + cards.back()->ToString() + " lies face down");
}

void FindFoundationFaults(const game::Foundation& foundation, Faults& faults) {
  const std::vector<game::Card*> cards = foundation.GetAllAttachedCards();
  if (cards.empty()) return;
  // The bottom card sets the suit for the whole foundation, so if that card is the wrong one, the
  // right ones above it are reported.
  const game::CardSuit suit = cards.front()->Suit;
  for (std::size_t index = 0; index < cards.size(); ++index) {
    const game::Card& card = *cards[index];
    // Values must climb by one from 1 at the bottom: the card at index 4 must have value 5. A gap
    // therefore makes the cards above it faults too.
    const auto expected = static_cast<game::CardValue>(index + 1);
    if (card.Value != expected)
      faults.push_back(NameOf(&foundation) + ": " + PlaceOf(index) + " is " + card.ToString() +
                       " where the " + std::string(game::CardValueName(expected)) + " belongs");
    if (card.Suit != suit)
      faults.push_back(NameOf(&foundation) + ": " + card.ToString() + " lies on a foundation of " +
                       std::string(game::CardSuitName(suit)));
  }
}

// Checks each neighbouring pair of face-up cards for a rank one lower and the other colour, going
// upwards.
void FindPileRunFaults(const game::Pile& pile, Faults& faults) {
  const std::vector<game::Card*> cards = pile.GetAllAttachedCards();
  for (std::size_t index = 1; index < cards.size(); ++index) {
    const game::Card& below = *cards[index - 1];
    const game::Card& above = *cards[index];
    // Cards still face down lie as they were dealt, so a pair with one of them follows no run.
    if (!below.IsFacedUp() || !above.IsFacedUp()) continue;
    // A 6 on a 7 passes, as 6 == 7 - 1; an 8 or another 7 on it does not.
    const bool descending = static_cast<int>(above.Value) == static_cast<int>(below.Value) - 1;
    const bool alternating = game::SuitColorOf(above.Suit) != game::SuitColorOf(below.Suit);
    // When rank and colour are both wrong, the line speaks of the rank only.
    if (!descending || !alternating)
      faults.push_back(NameOf(&pile) + ": " + above.ToString() + " lies on " + below.ToString() +
                       (descending ? ", a card of its own colour" : ", which is not one rank above it"));
  }
}

// The validator the game itself resumes with: a stored match it would refuse is as good as none.
game::SavedGameValidator GameValidator(const scene::TableHandles& table) {
  std::vector<std::string> spotNames;
  for (const game::TableSpot* spot : table.tableSpots->GetAllTableSpots()) spotNames.push_back(NameOf(spot));
  std::vector<std::string> cardLabels;
  for (const game::Card* card : table.deck->GetAllCards()) cardLabels.push_back(card->Object().Name());
  // Built from the names on the live table, so a stored match is judged against the spots and
  // cards that are really there.
  return game::SavedGameValidator(spotNames, cardLabels);
}

// A refused snapshot and an absent one both leave nothing to resume; the fault says which it was.
std::string WhyNoMatchResumes(const game::SavedGameValidator& validator) {
  // Read without the validator, so that a refused match can still be examined for its problem.
  const std::optional<game::SavedGame> stored =
      game::StoredRecord::Read<game::SavedGame>(game::Preferences::SAVED_GAME);
  if (!stored) return "no stored match";
  return "the stored match would not be resumed: " +
         validator.FindProblem(*stored).value_or("the game refuses it");
}

// Gives all three of name, order and face, so that two descriptions of the same card still show
// what differs.
std::string Describe(const game::CardData& card) {
  return card.name + " (order " + std::to_string(card.order) + ", face " + (card.isFacedUp ? "up" : "down") +
         ")";
}

// Compares by index from the bottom up to the longer of the two lists. With 3 cards stored and 5
// on the table, indexes 3 and 4 are reported as not stored. A card missing low in the spot shifts
// those above it, which then differ as well.
void FindSpotDifferences(const game::TableSpotData& stored, const game::TableSpotData& onTable,
                         Faults& faults) {
  const std::size_t cardCount = std::max(stored.cards.size(), onTable.cards.size());
  for (std::size_t index = 0; index < cardCount; ++index) {
    const std::string where = onTable.name + ", " + PlaceOf(index) + ": ";
    if (index >= stored.cards.size()) {
      faults.push_back(where + "the table's " + Describe(onTable.cards[index]) + " is not stored");
    } else if (index >= onTable.cards.size()) {
      faults.push_back(where + "the stored " + Describe(stored.cards[index]) + " is not on the table");
    } else if (stored.cards[index] != onTable.cards[index]) {
      faults.push_back(where + "stored as " + Describe(stored.cards[index]) + ", on the table " +
                       Describe(onTable.cards[index]));
    }
  }
}

}  // namespace

// Placement and order hold for all kinds of spot; after that each kind has its own rules. The
// stock must lie face down, the waste and the foundations face up, while a pile may mix both.
// Meant for a table at rest, since a card held in a group hangs on another card and counts as a
// fault.
std::vector<std::string> TableFaults(const scene::TableHandles& table) {
  Faults faults;
  FindPlacementFaults(table, faults);
  for (const game::TableSpot* spot : table.tableSpots->GetAllTableSpots()) FindOrderFaults(*spot, faults);
  FindFacesAllOneWay(*table.tableSpots->stock, false, faults);
  FindFacesAllOneWay(*table.tableSpots->waste, true, faults);
  for (const game::Foundation* foundation : table.tableSpots->foundations) {
    FindFacesAllOneWay(*foundation, true, faults);
    FindFoundationFaults(*foundation, faults);
  }
  for (const game::Pile* pile : table.tableSpots->piles) {
    FindPileFaceFaults(*pile, faults);
    FindPileRunFaults(*pile, faults);
  }
  return faults;
}

// Needs the table to have been stored as it now lies: a move made since the last save shows up as
// differences. When no match can be resumed, the reason is the only line returned.
std::vector<std::string> StoredSnapshotFaults(const scene::TableHandles& table) {
  const game::SavedGameValidator validator = GameValidator(table);
  const std::optional<game::SavedGame> stored = game::Preferences::GetSavedGame(validator);
  if (!stored) return {WhyNoMatchResumes(validator)};
  const std::vector<game::TableSpotData> onTable = game::TableSnapshot::Take(*table.tableSpots);
  Faults faults;
  if (stored->TableSpotsData.size() != onTable.size())
    faults.push_back("the stored match has " + std::to_string(stored->TableSpotsData.size()) +
                     " spots, the table " + std::to_string(onTable.size()));
  // Only the spots both sides have are compared; a differing count has its own line already.
  const std::size_t spotCount = std::min(stored->TableSpotsData.size(), onTable.size());
  for (std::size_t index = 0; index < spotCount; ++index) {
    const game::TableSpotData& storedSpot = stored->TableSpotsData[index];
    if (storedSpot.name != onTable[index].name) {
      faults.push_back("stored spot " + std::to_string(index + 1) + " is " + storedSpot.name +
                       ", the table's is " + onTable[index].name);
      // Spots are paired by position, so under different names a comparison of their cards would
      // only add misleading lines.
      continue;
    }
    FindSpotDifferences(storedSpot, onTable[index], faults);
  }
  return faults;
}

}  // namespace scenario
