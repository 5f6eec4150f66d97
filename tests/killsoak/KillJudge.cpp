/*
 * Decides whether the store found after a kill is one the journal can account for. Judge reads the
 * last rest and the found store into Parsed records and compares them. If they agree, the kill
 * came before the action took hold; if not, a Judgment weighs the difference against the action
 * under way, as a deal, a win or a single movement. RecordFaults then looks at the statistics and
 * settings. Damage and record faults turn even an accepted outcome into a fault.
 */
#include "tests/killsoak/KillJudge.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/core/Json.h"
#include "game/rules/PlayerMovementType.h"
#include "game/scoring/TimeUtils.h"
#include "game/settings/Configuration.h"
#include "game/settings/JsonHelper.h"
#include "game/settings/PlayerMovementRecord.h"
#include "game/settings/SavedGame.h"
#include "game/settings/Stats.h"

namespace killsoak {

namespace {

using game::PlayerMovementType;
using enum SessionAction;

constexpr std::size_t ALL_CARDS = 52;
// The seven piles take 1 + 2 + ... + 7 = 28 of the 52 cards, which leaves 24.
constexpr std::size_t CARDS_IN_STOCK_AT_DEAL = 24;

// A stored state read back into the game's own records; absent records read as a first run's.
struct Parsed {
  // Empty when no match is stored and also when the stored one cannot be read; `damage` tells the
  // two apart.
  std::optional<game::SavedGame> match;
  std::vector<game::PlayerMovementRecord> history;
  int victories = 0;
  game::Stats stats;
  game::Configuration configuration;
  int drawMode = 0;
  int vegasMode = 0;
  std::vector<std::string> damage;
};

// Leaves the record at its defaults when the text is empty. Damage is noted rather than thrown, so
// that one bad record does not hide what is wrong with the others.
template <class Record>
void ParseRecord(const std::string& text, Record& record, const std::string& what, Parsed& parsed) {
  if (text.empty()) return;
  if (const engine::JsonReadResult result = engine::Json::Read(text, record); !result)
    parsed.damage.push_back(what + " is damaged: " + result.reason);
}

Parsed Parse(const StoredState& state, std::string_view whose) {
  Parsed parsed;
  parsed.victories = state.Victories;
  if (!state.SavedGame.empty()) {
    game::SavedGame match;
    if (const engine::JsonReadResult result = engine::Json::Read(state.SavedGame, match)) {
      // Set only after a successful read, so a half-filled match is never compared.
      parsed.match = match;
    } else {
      parsed.damage.push_back(std::string(whose) + " match is damaged: " + result.reason);
    }
  }
  if (const engine::JsonReadResult result =
          game::JsonHelper::getJsonArray(state.PlayerMovements, parsed.history);
      !result)
    parsed.damage.push_back(std::string(whose) + " history is damaged: " + result.reason);
  ParseRecord(state.Stats, parsed.stats, std::string(whose) + " statistics", parsed);
  ParseRecord(state.Configuration, parsed.configuration, std::string(whose) + " settings", parsed);
  parsed.drawMode = state.DrawMode;
  parsed.vegasMode = state.VegasMode;
  return parsed;
}

// An undo passes over tips and earlier undos: in a history of drag, tip, undo, the drag is the one
// it takes back.
bool IsUndoable(const game::PlayerMovementRecord& record) {
  const auto type = static_cast<PlayerMovementType>(record.playerMovementType);
  return type != PlayerMovementType::TIP && type != PlayerMovementType::UNDO;
}

// Adds up the cards of each spot whose name starts with the prefix, so "Foundation" covers all the
// foundations together.
std::size_t CardsOn(const game::SavedGame& match, std::string_view spotPrefix) {
  std::size_t cards = 0;
  for (const game::TableSpotData& spot : match.TableSpotsData) {
    if (spot.name.starts_with(spotPrefix)) cards += spot.cards.size();
  }
  return cards;
}

// Fresh from the deal: nothing played, the stock full and face down, each pile's top card alone face up.
bool IsFreshDeal(const game::SavedGame& match) {
  if (match.Movements != 0 || CardsOn(match, "Foundation") != 0 || CardsOn(match, "Waste") != 0) return false;
  for (const game::TableSpotData& spot : match.TableSpotsData) {
    if (spot.name == "Stock") {
      if (spot.cards.size() != CARDS_IN_STOCK_AT_DEAL) return false;
      if (std::any_of(spot.cards.begin(), spot.cards.end(), [](const auto& card) { return card.isFacedUp; }))
        return false;
    }
    if (spot.name.starts_with("Pile")) {
      for (std::size_t index = 0; index < spot.cards.size(); ++index) {
        // In a pile of three, the cards at 0 and 1 must lie face down and the one at 2 face up.
        if (spot.cards[index].isFacedUp != (index + 1 == spot.cards.size())) return false;
      }
    }
  }
  return true;
}

// NONE and numbers outside the enum come out as "kind" and the number, so a report can still show
// an odd record.
std::string TypeName(int type) {
  switch (static_cast<PlayerMovementType>(type)) {
    case PlayerMovementType::DRAG_AND_DROP:
      return "drag";
    case PlayerMovementType::SINGLE_TAP:
      return "tap";
    case PlayerMovementType::TIP:
      return "tip";
    case PlayerMovementType::MAGIC_WAND:
      return "wand";
    case PlayerMovementType::UNDO:
      return "undo";
    case PlayerMovementType::STOCK:
      return "draw";
    case PlayerMovementType::REPLENISH:
      return "recycle";
    case PlayerMovementType::AUTO_COMPLETE:
      return "auto-complete";
    case PlayerMovementType::NONE:
      break;
  }
  return "kind " + std::to_string(type);
}

std::string Summary(const Parsed& state) {
  std::string text;
  if (state.match) {
    const game::SavedGame& match = *state.match;
    text = "seed " + std::to_string(match.GameSeed) + ", " + std::to_string(match.Movements) +
           " moves, score " + std::to_string(match.Score) + ", wand clicks " +
           std::to_string(match.MagicWandClicks) + ", " + std::to_string(CardsOn(match, "Foundation")) +
           " cards home, clock " + match.TimeElapsed;
  } else {
    text = "no match";
  }
  text += "; " + std::to_string(state.history.size()) + " movements";
  // The newest record is the last one; back() must not be called on an empty history.
  if (!state.history.empty()) text += " (newest: " + TypeName(state.history.back().playerMovementType) + ")";
  return text + "; " + std::to_string(state.victories) + " victories";
}

// The kinds of record the action adds to the history when it does anything.
std::vector<PlayerMovementType> RecordedKinds(SessionAction action) {
  switch (action) {
    case DRAG:
      return {PlayerMovementType::DRAG_AND_DROP};
    case TAP:
      return {PlayerMovementType::SINGLE_TAP};
    // A draw may turn cards from the stock or recycle the waste, and either record fits.
    case DRAW:
      return {PlayerMovementType::STOCK, PlayerMovementType::REPLENISH};
    case TIP:
      return {PlayerMovementType::TIP};
    case WAND:
      return {PlayerMovementType::MAGIC_WAND};
    case UNDO:
      return {PlayerMovementType::UNDO};
    // With no kinds listed, FindHistoryFault finds no match for the newest record and reports it.
    default:
      return {};
  }
}

// The history after an undo: the newest undoable movement gone, an undo record at the end. Nothing when
// nothing was undoable, since the undo then does nothing.
std::optional<std::vector<game::PlayerMovementRecord>> Undone(
    std::vector<game::PlayerMovementRecord> history) {
  // Searches from the newest end. For drag, tip it skips the tip and stops at the drag.
  const auto newest = std::find_if(history.rbegin(), history.rend(), IsUndoable);
  if (newest == history.rend()) return std::nullopt;
  // A reverse iterator's base lies one element further on, so the step to the next one makes
  // base() point at the found record itself. Drag, tip becomes tip here, and tip, undo after the
  // push.
  history.erase(std::next(newest).base());
  // FindHistoryFault compares the records before the last one by one, but the last only by its
  // kind, so the empty fields here are not held against the store.
  history.push_back({{}, {}, {}, static_cast<int>(PlayerMovementType::UNDO), false, 0});
  return history;
}

KillVerdict Verdict(KillVerdict::Outcome outcome, std::string how, std::vector<std::string> faults = {}) {
  return {outcome, std::move(how), std::move(faults)};
}

// Compares the times in seconds. An equal time has not gone back.
bool TimeWentBack(const game::SavedGame& before, const game::SavedGame& found) {
  return game::TimeUtils::StringToTimeInSeconds(found.TimeElapsed) <
         game::TimeUtils::StringToTimeInSeconds(before.TimeElapsed);
}

// The clock runs on while the table rests, and a press of the wand key is counted even when the wand has
// nothing to play, without a save of its own. A save that changes nothing else (a refused drop flies its card
// back and saves) stores both as they have grown: the same state may be later in its time and wand clicks,
// but never earlier.
bool SameMatch(const std::optional<game::SavedGame>& before, const std::optional<game::SavedGame>& found) {
  // Two absent matches are the same; one present and one absent are not.
  if (!before || !found) return before.has_value() == found.has_value();
  // The copy takes over the earlier clock and wand clicks, so that == compares everything else.
  // Those two then have their own one-way test: clicks going from 2 to 3 still count as the same
  // match, from 3 to 2 they do not.
  game::SavedGame sameTableAndMoves = *found;
  sameTableAndMoves.TimeElapsed = before->TimeElapsed;
  sameTableAndMoves.MagicWandClicks = before->MagicWandClicks;
  return sameTableAndMoves == *before && !TimeWentBack(*before, *found) &&
         found->MagicWandClicks >= before->MagicWandClicks;
}

// Explains a store that differs from the last rest. It keeps references only, so it must not
// outlive the records given to it; Judge uses it as a temporary. Run expects that Same has already
// said no, since it does not look for an unchanged store itself.
class Judgment {
 public:
  Judgment(const Parsed& before, const std::optional<JournalEntry>& action, const Parsed& found,
           const game::GameScore& points)
      : before_(before), action_(action), found_(found), points_(points) {}

  KillVerdict Run() const {
    // With no action begun since the rest, no change can be explained. The methods below read
    // action_ without checking it again.
    if (!action_) return Verdict(KillVerdict::Outcome::FAULT, "not the last rest, with nothing under way");
    const SessionAction action = action_->action;
    // Deals come first because they have their own rule for victories and may replace the match
    // altogether.
    if (MayDealAMatch(action)) return JudgeDeal();
    // Leaving to the main screen and coming back keeps the match as it lay, and stores nothing else.
    if (action == LEAVE)
      return Verdict(KillVerdict::Outcome::FAULT, "the way to the main screen and back changed the store");
    // Has to come before JudgeOneAction, which would report the removed match of a proper win as
    // gone.
    if (const std::optional<KillVerdict> win = JudgeWin()) return *win;
    // An auto-complete counts as one step to its win: the store shows either the last rest or the
    // finished win, nothing between.
    if (action == AUTO_COMPLETE)
      return Verdict(KillVerdict::Outcome::FAULT, "an auto-complete stored short of its win");
    return JudgeOneAction();
  }

 private:
  KillVerdict JudgeDeal() const {
    // A deal wins nothing. A launch that counts a victory while all 52 cards were already home
    // gets a message of its own.
    if (found_.victories != before_.victories)
      return Verdict(KillVerdict::Outcome::FAULT, action_->action == START && before_.match &&
                                                          CardsOn(*before_.match, "Foundation") == ALL_CARDS
                                                      ? "the launch won the stored won match again"
                                                      : "the victories changed with a deal");
    // A deal may be caught between throwing the old match away and storing the new one, but match
    // and history must both be gone.
    if (!found_.match && found_.history.empty())
      return Verdict(KillVerdict::Outcome::AFTER,
                     "nothing stored: the old match thrown away, the deal not ready");
    if (found_.match && found_.history.empty() && IsFreshDeal(*found_.match))
      return Verdict(KillVerdict::Outcome::AFTER, "the new deal");
    return Verdict(KillVerdict::Outcome::FAULT, "neither the last rest, nor nothing, nor a fresh deal");
  }

  // A won match is removed with its history, and its victory counted, in one go.
  std::optional<KillVerdict> JudgeWin() const {
    // Only one victory more is treated as a win. Any other change of the count is left to
    // JudgeOneAction, which reports it.
    if (found_.victories != before_.victories + 1) return std::nullopt;
    const SessionAction action = action_->action;
    // An auto-complete may win from any table. A drag, tap or wand brings one card home, so 51
    // must be there already: 51 + 1 = 52.
    const bool couldWin =
        action == AUTO_COMPLETE || ((action == DRAG || action == TAP || action == WAND) && before_.match &&
                                    CardsOn(*before_.match, "Foundation") + 1 == ALL_CARDS);
    if (!couldWin)
      return Verdict(KillVerdict::Outcome::FAULT, "a victory counted for an action that cannot win");
    // Both leftovers are collected, so the report shows whether the match, its history or both
    // outlived the win.
    std::vector<std::string> faults;
    if (found_.match) faults.push_back("the won match is still stored beside its counted victory");
    if (!found_.history.empty()) faults.push_back("the won match's history is still stored");
    if (!faults.empty()) return Verdict(KillVerdict::Outcome::FAULT, "a half-closed win", faults);
    return Verdict(KillVerdict::Outcome::AFTER, "won: no match stored, one victory more");
  }

  KillVerdict JudgeOneAction() const {
    const SessionAction action = action_->action;
    // Gathers each deviation instead of stopping at the first, so that a report shows the whole
    // difference.
    std::vector<std::string> off;
    // The rest of the method reads both matches, so it cannot go on without either.
    if (!before_.match || !found_.match) {
      off.push_back(found_.match ? "a match stored where none was" : "the match is gone");
      return Verdict(KillVerdict::Outcome::FAULT,
                     "neither before nor one " + std::string(SessionActionName(action)) + " later", off);
    }
    const game::SavedGame& was = *before_.match;
    const game::SavedGame& is = *found_.match;
    if (found_.victories != before_.victories) off.push_back("the victories changed");
    if (is.GameSeed != was.GameSeed) off.push_back("the seed changed");
    if (TimeWentBack(was, is))
      off.push_back("the clock went back from " + was.TimeElapsed + " to " + is.TimeElapsed);
    if (is.DrawMode != was.DrawMode || is.VegasMode != was.VegasMode)
      off.push_back("the match's modes changed");
    // Kept apart from the other deviations, because whether the history alone is right decides how
    // a half-stored action is named below.
    std::vector<std::string> historyOff;
    FindHistoryFault(action, historyOff);
    off.insert(off.end(), historyOff.begin(), historyOff.end());
    // Everything but a tip is counted as one move; the tip only costs its points and leaves the cards alone.
    const int moves = action == TIP ? 0 : 1;
    if (is.Movements != was.Movements + moves)
      off.push_back("moves " + std::to_string(was.Movements) + " -> " + std::to_string(is.Movements) +
                    ", not +" + std::to_string(moves));
    if (action == TIP) {
      // With a tip cost of 5, a score of 100 has to become 95.
      if (is.Score != was.Score - points_.TipCostPoints)
        off.push_back("score " + std::to_string(was.Score) + " -> " + std::to_string(is.Score) +
                      ", not the tip's -" + std::to_string(points_.TipCostPoints));
      if (is.TableSpotsData != was.TableSpotsData) off.push_back("a tip moved cards");
    }
    // The presses of the wand key are stored with the next save, whatever it saves (see SameMatch): they may
    // grow with any action, and must with a use of the wand.
    if (action == WAND ? is.MagicWandClicks <= was.MagicWandClicks : is.MagicWandClicks < was.MagicWandClicks)
      off.push_back("wand clicks " + std::to_string(was.MagicWandClicks) + " -> " +
                    std::to_string(is.MagicWandClicks));
    if (action != TIP && is.TableSpotsData == was.TableSpotsData) off.push_back("no card moved");
    const std::string name(SessionActionName(action));
    if (off.empty()) return Verdict(KillVerdict::Outcome::AFTER, "one " + name + " later");
    // The halves a store that commits them apart leaves behind, named as such.
    const bool historyAfter = historyOff.empty();
    const bool historyBefore = found_.history == before_.history;
    // Looser than SameMatch alone: the same cards and the same number of moves are enough to call
    // the table unchanged, even where another field, such as the score, differs.
    const bool tableBefore = SameMatch(before_.match, found_.match) ||
                             (is.TableSpotsData == was.TableSpotsData && is.Movements == was.Movements);
    if (historyAfter && tableBefore)
      return Verdict(KillVerdict::Outcome::FAULT, "the history is one " + name + " later, the table is not",
                     off);
    // The mirror case: the history is still exactly that of the last rest while the cards or the
    // move count have gone on.
    if (historyBefore && !tableBefore)
      return Verdict(KillVerdict::Outcome::FAULT, "the table is one " + name + " later, the history is not",
                     off);
    return Verdict(KillVerdict::Outcome::FAULT, "neither before nor one " + name + " later", off);
  }

  // Builds the history the action should have left and compares it in two steps: the length and
  // all records but the last exactly, then the last by its kind alone, as the journal does not
  // tell its other fields.
  void FindHistoryFault(SessionAction action, std::vector<std::string>& off) const {
    const std::vector<game::PlayerMovementRecord>& is = found_.history;
    std::vector<game::PlayerMovementRecord> expected = before_.history;
    // An undo takes one record out and adds one, so seven records stay seven; the other actions
    // make eight of them.
    if (action == UNDO) {
      const std::optional<std::vector<game::PlayerMovementRecord>> undone = Undone(before_.history);
      if (!undone) {
        off.push_back("an undo with nothing to undo changed the store");
        return;
      }
      expected = *undone;
    } else {
      // A blank record that only gives the expected length; the comparison below stops short of
      // it.
      expected.emplace_back();
    }
    // `expected` holds at least one record on either path, so end() - 1 is valid. The length is
    // tested first, which keeps std::equal within `is` and makes is.back() valid further down.
    const bool samePrefix =
        is.size() == expected.size() && std::equal(expected.begin(), expected.end() - 1, is.begin());
    if (!samePrefix) {
      off.push_back("the history went from " + std::to_string(before_.history.size()) + " to " +
                    std::to_string(is.size()) + " movements, not " + std::to_string(expected.size()) +
                    " with the " + (action == UNDO ? "newest undoable one taken out" : "same ones first"));
      return;
    }
    const auto kinds = RecordedKinds(action);
    const auto newest = static_cast<PlayerMovementType>(is.back().playerMovementType);
    if (std::find(kinds.begin(), kinds.end(), newest) == kinds.end())
      off.push_back("the newest movement is a " + TypeName(is.back().playerMovementType) +
                    ", not one of the " + std::string(SessionActionName(action)));
  }

  const Parsed& before_;
  const std::optional<JournalEntry>& action_;
  const Parsed& found_;
  const game::GameScore& points_;
};

// Asks for exact equality of everything but the match, whose clock and wand clicks may have grown.
bool Same(const Parsed& before, const Parsed& found) {
  return SameMatch(before.match, found.match) && before.history == found.history &&
         before.victories == found.victories && before.stats == found.stats &&
         before.configuration == found.configuration && before.drawMode == found.drawMode &&
         before.vegasMode == found.vegasMode;
}

// No kill may touch the statistics or the settings: the statistics change only with a counted win, the
// settings never in a session but for the mode switches a player sets before a deal (at the launch, and
// for the restart to the winning line).
std::vector<std::string> RecordFaults(const Parsed& before, const std::optional<JournalEntry>& action,
                                      const Parsed& found, const KillVerdict& verdict) {
  std::vector<std::string> faults;
  // Needs an accepted win as well as the higher count, so a half-closed win does not excuse
  // changed statistics.
  const bool counted =
      verdict.outcome == KillVerdict::Outcome::AFTER && found.victories == before.victories + 1;
  if (!counted && !(found.stats == before.stats))
    faults.push_back("the statistics changed without a counted win: was " + before.stats.ToString() +
                     "; now" + found.stats.ToString());
  if (!(found.configuration == before.configuration)) faults.push_back("the settings record changed");
  // Without an action under way, the mode switches have to be as they were.
  const bool choosesModes = action && (action->action == START || action->action == RESTART);
  if (!choosesModes && (found.drawMode != before.drawMode || found.vegasMode != before.vegasMode))
    faults.push_back("the mode switches changed from draw " + std::to_string(before.drawMode) + ", Vegas " +
                     std::to_string(before.vegasMode) + " to draw " + std::to_string(found.drawMode) +
                     ", Vegas " + std::to_string(found.vegasMode));
  return faults;
}

}  // namespace

KillVerdict KillJudge::Judge(const StoredState& before, const std::optional<JournalEntry>& action,
                             const StoredState& found) const {
  const Parsed was = Parse(before, "the journalled");
  const Parsed is = Parse(found, "the stored");
  // Damage on either side counts, since a comparison with an unreadable record proves nothing.
  std::vector<std::string> faults = was.damage;
  faults.insert(faults.end(), is.damage.begin(), is.damage.end());
  // A win removes its match as it is counted, so a match with all 52 cards home is a fault even if
  // the last rest held the same one.
  if (is.match && CardsOn(*is.match, "Foundation") == ALL_CARDS) faults.push_back("the won match is stored");

  KillVerdict verdict;
  // Comes first, so an action that has stored nothing yet, or had nothing to do, is accepted
  // whatever its kind.
  if (Same(was, is)) {
    verdict =
        Verdict(KillVerdict::Outcome::BEFORE, action ? "before " + action->Describe() : "the last rest");
  } else {
    verdict = Judgment(was, action, is, points_).Run();
  }
  // Needs the verdict to know whether a win was counted. After a BEFORE it finds nothing, as Same
  // has compared these records already.
  const std::vector<std::string> recordFaults = RecordFaults(was, action, is, verdict);
  faults.insert(faults.end(), recordFaults.begin(), recordFaults.end());
  // Tests the verdict's own outcome, before the faults below can change it: both states are summed
  // up only when the difference itself could not be explained.
  if (verdict.outcome == KillVerdict::Outcome::FAULT) {
    verdict.faults.push_back("last rest: " + Summary(was));
    verdict.faults.push_back("found:     " + Summary(is));
  }
  // Overrules even an accepted outcome: a drag stored whole is still a fault if the settings
  // record changed with it. These faults go in front, ahead of the summaries.
  if (!faults.empty()) {
    verdict.outcome = KillVerdict::Outcome::FAULT;
    verdict.faults.insert(verdict.faults.begin(), faults.begin(), faults.end());
  }
  return verdict;
}

}  // namespace killsoak
