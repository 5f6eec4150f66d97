/*
 * Plays a solver's line on the real table, so that the game's own validator judges the card moves.
 * LayOut puts the cards where a SolverState has them, and Replay then carries out the steps in
 * order, checking each against what the table shows. The table must match the position the line
 * was solved from, so LayOut comes first. Replay returns a list of faults, empty when the line
 * plays out and fills the foundations.
 */
#include "tests/game/solver/SolverLineReplay.h"

#include "game/solver/SolverCard.h"

namespace game::solver::testing {

namespace {

std::vector<std::string> LabelsOf(const SolverCard* cards, int count) {
  std::vector<std::string> labels;
  for (int k = 0; k < count; ++k) labels.push_back(CardLabel(cards[k]));
  return labels;
}

}  // namespace

void SolverLineReplay::LayOut(const SolverState& position) {
  table.deck->Clear();
  // Labels run from the bottom card up, and the first faceDown of them are laid face down.
  const auto lay = [this](TableSpot& spot, const std::vector<std::string>& labels, int faceDown) {
    int index = 0;
    for (const std::string& label : labels) {
      Card& card = CardNamed(label);
      if (index++ < faceDown) {
        card.FlipDown();
      } else {
        card.FlipUp();
      }
      spot.AttachCard(card, true);
    }
  };
  for (std::size_t i = 0; i < position.piles.size(); ++i) {
    const SolverPile& pile = position.piles[i];
    lay(PileAt(static_cast<int>(i)), LabelsOf(pile.cards.data(), pile.count), pile.faceDown);
  }
  for (int suit = 0; suit < SUITS; ++suit) {
    std::vector<std::string> labels;
    for (int rank = 1; rank <= position.foundations[static_cast<std::size_t>(suit)]; ++rank)
      labels.push_back(CardLabel(MakeCard(rank, suit)));
    // A suit with no card home can have -1 as its spot, so it is skipped before that is used as an
    // index.
    if (!labels.empty())
      lay(FoundationAt(position.foundationSpots[static_cast<std::size_t>(suit)]), labels, 0);
  }
  lay(GetWaste(), LabelsOf(position.talon.data(), position.wasteCount), 0);
  // The talon holds the waste first and then the stock in drawing order. The stock is laid
  // backwards so that the next card drawn ends on top: with 22 cards and 2 on the waste, k runs
  // from 21 down to 2.
  std::vector<std::string> stock;
  for (int k = position.talonCount - 1; k >= position.wasteCount; --k)
    stock.push_back(CardLabel(position.talon[static_cast<std::size_t>(k)]));
  lay(GetStock(), stock, static_cast<int>(stock.size()));
}

TableSpot& SolverLineReplay::SpotOf(const SolverSpot& spot) const {
  switch (spot.kind) {
    case SolverSpot::Kind::STOCK:
      return GetStock();
    case SolverSpot::Kind::WASTE:
      return GetWaste();
    case SolverSpot::Kind::PILE:
      return PileAt(spot.index);
    case SolverSpot::Kind::FOUNDATION:
      return FoundationAt(spot.index);
  }
  return GetStock();
}

std::vector<std::string> SolverLineReplay::Replay(const std::vector<SolverStep>& line) {
  std::vector<std::string> faults;
  // Stops at the first fault, as the later steps assume a table this one did not produce.
  for (std::size_t k = 0; k < line.size() && faults.empty(); ++k) {
    const SolverStep& step = line[k];
    const std::string where = "step " + std::to_string(k + 1) + " (" + step.Describe() + "): ";
    switch (step.kind) {
      case SolverStep::Kind::DRAW: {
        const std::vector<Card*> drawn = GetStock().GetTopCards(step.cards);
        if (drawn.empty() || static_cast<int>(drawn.size()) != step.cards) {
          faults.push_back(where + "the stock holds " + std::to_string(drawn.size()) + " cards to draw");
          break;
        }
        for (Card* card : drawn) {
          card->FlipUp();
          GetWaste().AttachCard(*card, true);
        }
        // For a draw, step.card is the card the waste should show afterwards.
        if (GetWaste().GetTopCard()->ToString() != CardLabel(step.card))
          faults.push_back(where + "the waste shows " + GetWaste().GetTopCard()->ToString());
        break;
      }
      case SolverStep::Kind::RECYCLE: {
        if (GetStock().GetTopCard() != nullptr) {
          faults.push_back(where + "the stock is not empty");
          break;
        }
        const std::vector<Card*> waste = GetWaste().GetAllAttachedCards();
        // Goes from the waste's top down, so its bottom card ends on top of the stock and is drawn
        // first again.
        for (auto card = waste.rbegin(); card != waste.rend(); ++card) {
          (*card)->FlipDown();
          GetStock().AttachCard(**card, true);
        }
        break;
      }
      case SolverStep::Kind::MOVE: {
        Card& card = CardNamed(CardLabel(step.card));
        TableSpot& from = SpotOf(step.from);
        TableSpot& to = SpotOf(step.to);
        if (card.GetTableSpot() != &from) {
          faults.push_back(where + "the card is not there");
          break;
        }
        if (!validator_.IsValidDrag(card)) {
          faults.push_back(where + "the card cannot be picked up");
          break;
        }
        // Null for the waste and the foundations, where nothing is grouped or turned.
        auto* pile = dynamic_cast<Pile*>(&from);
        // As a drag does: the cards above go along.
        if (pile != nullptr) pile->GroupCardsIntoNode(card);
        // The group counts the card itself, so a lone card needs step.cards to be 1.
        if (static_cast<int>(card.GetGroupedChildrenCards().size()) != step.cards) {
          faults.push_back(where + "the card carries " +
                           std::to_string(card.GetGroupedChildrenCards().size() - 1));
          break;
        }
        if (!validator_.IsValidMove(card, &to, PlayerMovementType::DRAG_AND_DROP)) {
          faults.push_back(where + "the validator refuses the drop");
          break;
        }
        to.AttachCard(card, true);
        if (pile != nullptr && pile->needsFlipTopCard()) pile->GetTopCard()->FlipUp();
        break;
      }
    }
  }
  if (!faults.empty()) return faults;
  // Reached only by a line without faults; an empty line passes if the table is already won.
  for (int k = 0; k < TableSpots::TOTAL_FOUNDATIONS; ++k) {
    const std::size_t home = FoundationAt(k).GetAllAttachedCards().size();
    if (home != RANKS)
      faults.push_back("foundation " + std::to_string(k + 1) + " holds " + std::to_string(home));
  }
  return faults;
}

}  // namespace game::solver::testing
