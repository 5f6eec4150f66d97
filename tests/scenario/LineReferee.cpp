/*
 * Compares the table with what each move of a line should have done and returns the differences as
 * text. Play snapshots the table, lets the mouse act, then judges draws, drags and taps by where
 * the named card ended up, refused drops and undos by comparing whole snapshots. The state before
 * the latest draw, drag or tap is carried from call to call for the undo, so a line's moves must
 * go through one referee in order. WinFaults checks the foundations, the stored match, and the
 * statistics against the victory count read at construction.
 */
#include "tests/scenario/LineReferee.h"

#include <glm/geometric.hpp>

#include "app/VelmoraApp.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/settings/Preferences.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/GameHandler.h"
#include "game/table/TableSnapshot.h"
#include "game/table/TableSpot.h"
#include "game/table/TableSpots.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/TableInvariants.h"

namespace scenario {

namespace {

using Faults = std::vector<std::string>;

// Cards come to rest exactly on their places; this only absorbs the float sums of the tweens.
constexpr float PLACE_TOLERANCE = 1e-3f;
constexpr std::size_t CARDS_PER_FOUNDATION = 13;

// Cards keep the spot's own order, as in "X, Y (down)"; an empty spot reads "nothing", so the
// fault line still makes sense.
std::string CardList(const game::TableSpotData& spot) {
  std::string text;
  for (const game::CardData& card : spot.cards) {
    if (!text.empty()) text += ", ";
    text += card.name + (card.isFacedUp ? "" : " (down)");
  }
  return text.empty() ? "nothing" : text;
}

std::string PointText(glm::vec3 point) {
  return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ", " + std::to_string(point.z) +
         ")";
}

// Only these three replace the state kept for an undo: after a drag, a refused drop and an undo,
// the undo is judged against the table before the drag.
bool IsRecorded(Step step) { return step == Step::DRAW || step == Step::DRAG || step == Step::TAP; }

void Append(Faults& faults, const Faults& more) { faults.insert(faults.end(), more.begin(), more.end()); }

}  // namespace

LineReferee::LineReferee(VelmoraApp& app)
    : app_(app), victoriesBefore_(game::Preferences::GetStats().Victories) {}

std::vector<std::string> LineReferee::Play(ScenarioMouse& mouse, const Move& move) {
  const TableState before = Take();
  Faults faults;
  if (!mouse.Play(move)) {
    // A table still moving could fail the other checks merely for being in motion, so this fault
    // is returned alone.
    faults.push_back("the table did not come to rest");
    return faults;
  }
  // Must run before the kept state changes below: an undo is compared with it here and only then
  // clears it.
  FindMoveFaults(move, before, faults);
  Append(faults, TableFaults(app_.Table()));
  // A won match is no longer stored: WinFaults judges that.
  if (move.step != Step::AUTO_COMPLETE) Append(faults, StoredSnapshotFaults(app_.Table()));
  if (IsRecorded(move.step)) {
    beforeLastRecordedMove_ = before;
  } else if (move.step == Step::UNDO) {
    // The move before that one was not kept: a second undo in a row is not judged.
    beforeLastRecordedMove_.reset();
  }
  return faults;
}

std::vector<std::string> LineReferee::WinFaults() const {
  Faults faults;
  for (const game::Foundation* foundation : app_.Table().tableSpots->foundations) {
    const std::size_t cards = foundation->GetAllAttachedCards().size();
    if (cards != CARDS_PER_FOUNDATION)
      faults.push_back(foundation->Object().Name() + " holds " + std::to_string(cards) + " cards, not " +
                       std::to_string(CARDS_PER_FOUNDATION));
  }
  const int victories = game::Preferences::GetStats().Victories;
  // Exactly one more is accepted: from 4 victories, 5 passes, 4 means the win was not counted and
  // 6 that it was counted twice.
  if (victories != victoriesBefore_ + 1)
    faults.push_back("the statistics count " + std::to_string(victories) + " victories, not " +
                     std::to_string(victoriesBefore_ + 1));
  if (app_.Match().GetStoredMatch()) faults.push_back("the won match is still stored, to be resumed");
  return faults;
}

// Places follow the order of GetAllCards, which FindStateDifferences relies on to pair each index
// with its card.
LineReferee::TableState LineReferee::Take() const {
  TableState state{game::TableSnapshot::Take(*app_.Table().tableSpots), {}};
  for (const game::Card* card : app_.Table().deck->GetAllCards())
    state.places.push_back(card->GetTransform().Position());
  return state;
}

void LineReferee::FindMoveFaults(const Move& move, const TableState& before, Faults& faults) const {
  switch (move.step) {
    case Step::DRAW:
    case Step::DRAG:
    case Step::TAP:
      FindCardFaults(move, faults);
      break;
    case Step::ILLEGAL_DROP:
      FindStateDifferences(before, "before the refused drop", faults);
      break;
    case Step::UNDO:
      if (beforeLastRecordedMove_) {
        FindStateDifferences(*beforeLastRecordedMove_, "before the undone move", faults);
      } else {
        // Reached by an undo with no draw, drag or tap before it, and by a second undo in a row,
        // since the first cleared the kept state.
        faults.push_back("the line undoes no move of its own");
      }
      break;
    case Step::AUTO_COMPLETE:
      break;
  }
}

void LineReferee::FindCardFaults(const Move& move, Faults& faults) const {
  const game::TableSpot* spot =
      app_.Table().tableSpots->GetTableSpotByName(move.to != nullptr ? move.to : "");
  if (move.card == nullptr || spot == nullptr) {
    faults.push_back("the move names no card or no spot of the table");
    return;
  }
  const game::Card& card = app_.Table().deck->GetCardByName(move.card);
  // Compared by identity; a card on no spot fails here too, because the wanted spot is known not
  // to be null.
  if (card.GetTableSpot() != spot) {
    const game::TableSpot* actual = card.GetTableSpot();
    faults.push_back(card.ToString() + " lies on " +
                     (actual != nullptr ? actual->Object().Name() : "no spot") + ", not on " + move.to);
    return;
  }
  // A draw's card is the one it turned up; a drag or a tap may carry cards on top of the one it took.
  if (move.step == Step::DRAW && spot->GetTopCard() != &card)
    faults.push_back(card.ToString() + " is not the top card of " + move.to);
}

void LineReferee::FindStateDifferences(const TableState& expected, const std::string& what,
                                       Faults& faults) const {
  const TableState now = Take();
  // Differing spots end the comparison: a card on another spot usually lies elsewhere too, and its
  // place would repeat the same fault.
  if (now.spots != expected.spots) {
    for (std::size_t index = 0; index < now.spots.size() && index < expected.spots.size(); ++index) {
      if (now.spots[index] == expected.spots[index]) continue;
      faults.push_back(now.spots[index].name + " holds " + CardList(now.spots[index]) + "; " + what +
                       " it held " + CardList(expected.spots[index]));
    }
    return;
  }
  const std::vector<game::Card*>& cards = app_.Table().deck->GetAllCards();
  for (std::size_t index = 0; index < cards.size() && index < expected.places.size(); ++index) {
    // A shift of 0.0005 passes as rounding, one of 0.002 is reported.
    if (glm::distance(now.places[index], expected.places[index]) <= PLACE_TOLERANCE) continue;
    faults.push_back(cards[index]->ToString() + " lies at " + PointText(now.places[index]) + "; " + what +
                     " it lay at " + PointText(expected.places[index]));
  }
}

}  // namespace scenario
