#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/killsoak/JournalEntry.h"
#include "tests/killsoak/KillPlan.h"
#include "tests/killsoak/KillVerdict.h"

namespace killsoak {

// One round of the soak as the figures count it and a fault report names it.
struct RoundRecord {
  int round = 0;
  KillPlan plan;
  // The action the plan waited for came, and the kill followed it by the planned delay.
  bool watchedCame = false;
  // Seconds from the watched action's journal line (or from the launch) to the kill.
  double killedAfterSeconds = 0;
  // What the journal says was under way when the kill came; nothing when the session was at rest.
  std::optional<JournalEntry> inFlight;
  // The launch found nothing to resume, so it was dealing.
  bool launchDeals = false;
  // The session was at rest on a won match that had closed.
  bool restedOnAWin = false;
  KillVerdict verdict;
  bool resumed = false;
  // Opening the store the kill left failed its integrity check, and the store moved it aside.
  bool storeDamaged = false;
  int journalledActions = 0;
  // Everything wrong in the round: the kill's verdict, the resumed match, the journalled rests.
  std::vector<std::string> faults;
  // Of those, what the fresh app found in the resumed match: a damaged match the sessions play on shows the
  // same ones round after round until it is dealt away.
  std::vector<std::string> resumeFaults;
  std::string journalTail;
};

}  // namespace killsoak
