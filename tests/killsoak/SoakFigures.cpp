/*
 * Gathers the rounds of a soak into counters and prints them as one text. Add takes each finished
 * round, sorts it by plan, by the work cut short and by the verdict, and writes a report for a
 * round with faults; Report only reads what has been added. Rounds must be added in the order they
 * were played, because a round's resume faults are compared with the last ones seen, to avoid
 * listing the same damage again.
 */
#include "tests/killsoak/SoakFigures.h"

#include <algorithm>
#include <cstdio>

namespace killsoak {

namespace {

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f s", seconds);
  return text;
}

// The kinds of work a kill can cut short, as the figures group them.
std::string InFlightGroup(const RoundRecord& round) {
  // This has to return before the switch, which reads the action through the optional.
  if (!round.inFlight) return round.restedOnAWin ? "at rest on a won match" : "at rest";
  switch (round.inFlight->action) {
    case SessionAction::START:
      // The line's second launch always resumes the match its opening left.
      return round.launchDeals && round.inFlight->detail.empty() ? "deal (launch)" : "launch (resume)";
    case SessionAction::NEW_GAME:
    case SessionAction::RESTART:
    case SessionAction::NEW_GAME_AFTER_WIN:
      return "deal (" + std::string(SessionActionName(round.inFlight->action)) + ")";
    case SessionAction::DRAG:
    case SessionAction::TAP:
      return "card move (" + std::string(SessionActionName(round.inFlight->action)) + ")";
    default:
      return std::string(SessionActionName(round.inFlight->action));
  }
}

// The map keeps its keys sorted, so the order is by name and not by count: undo 1 and draw 3 give
// "draw 3, undo 1".
std::string Counts(const std::map<std::string, int>& counts) {
  std::string text;
  for (const auto& [name, count] : counts)
    text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
  return text.empty() ? "none" : text;
}

}  // namespace

void SoakFigures::Add(const RoundRecord& round) {
  ++kills_;
  journalledActions_ += round.journalledActions;
  ++plans_[round.plan.Title()];
  // A plan that watches no action adds to neither figure, and nor does one whose action came but
  // whose kill was of another kind or fell later than the limit.
  if (round.plan.watched) {
    if (!round.watchedCame) {
      ++watchedNeverCame_;
    } else if (round.plan.kind == KillPlan::Kind::RIGHT_AFTER_ACTION &&
               round.killedAfterSeconds <= KillPlanner::MOST_SECONDS_RIGHT_AFTER) {
      ++rightAfter_[std::string(SessionActionName(*round.plan.watched))];
    }
  }
  ++inFlight_[InFlightGroup(round)];
  if (round.resumed) ++resumed_;
  if (!round.storeDamaged) ++integrityClean_;
  switch (round.verdict.outcome) {
    case KillVerdict::Outcome::BEFORE:
      // With nothing in flight there is no action for the store to be before, so the same outcome
      // counts as found at the last rest.
      ++(round.inFlight ? before_ : atRest_);
      break;
    case KillVerdict::Outcome::AFTER:
      ++after_;
      break;
    case KillVerdict::Outcome::FAULT:
      ++faulty_;
      break;
  }
  // The counters above take in every round; from here on only faulty ones pass, one report each,
  // which is why FaultyRounds can use the number of reports.
  if (round.faults.empty()) return;
  std::string report =
      "round " + std::to_string(round.round) + ": killed " + Seconds(round.killedAfterSeconds) + " after " +
      (round.plan.watched && round.watchedCame ? std::string(SessionActionName(*round.plan.watched)) + " #" +
                                                     std::to_string(round.plan.occurrence)
                                               : std::string("the launch")) +
      "; plan " + round.plan.Describe() + "\n";
  report += "  in flight: " + (round.inFlight ? round.inFlight->Describe() : std::string("nothing")) +
            "; verdict: " + round.verdict.how + "\n";
  // The lists must match in full and in order; one fault more or less makes it a new set, which is
  // listed whole.
  const bool carriedOver = !round.resumeFaults.empty() && round.resumeFaults == lastResumeFaults_;
  for (const std::string& fault : round.faults) {
    const bool resumeFault =
        std::find(round.resumeFaults.begin(), round.resumeFaults.end(), fault) != round.resumeFaults.end();
    if (!carriedOver || !resumeFault) report += "  - " + fault + "\n";
  }
  if (carriedOver)
    report += "  - the resumed match has the faults of round " + std::to_string(lastResumeFaultRound_) +
              " again: the sessions played on in that match\n";
  // A round without resume faults leaves the remembered ones in place. If round 7 first shows a
  // set and rounds 8 and 10 show it again, both refer to round 7, even when round 9 resumed
  // without faults.
  if (!round.resumeFaults.empty()) {
    lastResumeFaults_ = round.resumeFaults;
    lastResumeFaultRound_ = carriedOver ? lastResumeFaultRound_ : round.round;
  }
  report += "  journal tail:\n" + round.journalTail;
  faultReports_.push_back(report);
}

std::string SoakFigures::Report() const {
  std::string text = "kills: " + std::to_string(kills_) + "\n";
  text += "planned: " + Counts(plans_) + "\n";
  text += "right after the action (within 0.6 s of its journal line): " + Counts(rightAfter_) + "\n";
  text += "watched action never came (killed at the limit): " + std::to_string(watchedNeverCame_) + "\n";
  text += "under way at the kill: " + Counts(inFlight_) + "\n";
  text += "store found: before the action " + std::to_string(before_) +
          ", at the last rest (nothing under way) " + std::to_string(atRest_) + ", after the action " +
          std::to_string(after_) + ", neither " + std::to_string(faulty_) + "\n";
  text +=
      "matches resumed by a fresh app: " + std::to_string(resumed_) + " of " + std::to_string(kills_) + "\n";
  text += "stores passing the integrity check as they were left: " + std::to_string(integrityClean_) +
          " of " + std::to_string(kills_) + "\n";
  text += "journalled actions judged between two rests: " + std::to_string(journalledActions_) + "\n";
  text += "rounds with faults: " + std::to_string(faultReports_.size()) + "\n";
  for (const std::string& report : faultReports_) text += report;
  return text;
}

}  // namespace killsoak
