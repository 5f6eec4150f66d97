#pragma once

#include <filesystem>
#include <vector>

#include "tests/killsoak/KillJudge.h"
#include "tests/killsoak/KillPlan.h"
#include "tests/killsoak/RoundRecord.h"
#include "tests/killsoak/SoakFigures.h"
#include "tests/killsoak/SoakOptions.h"
#include "tests/killsoak/StoredState.h"

namespace killsoak {

class ChildProcess;
class JournalTail;

// Round after round on one store: spawn a session of the whole app, kill it with SIGKILL when its plan says,
// and judge the store it left against its journal; the next session resumes what that store holds.
class KillSoak {
 public:
  // `program` is this program, spawned in its child role.
  KillSoak(std::filesystem::path program, SoakOptions options);

  SoakFigures Run();

 private:
  RoundRecord PlayRound(int round, const KillPlan& plan);
  void KillWhenPlanned(JournalTail& journal, ChildProcess& child, RoundRecord& record);
  // A fresh app on the store the kill left: what it resumes must be whole, and undo back to its deal.
  static void JudgeTheResume(const std::filesystem::path& store, RoundRecord& record);
  // Every two rests of the journal must follow each other across the action between them.
  void JudgeJournalledRests(const JournalTail& journal, RoundRecord& record) const;
  // The round's journal and session log, and the store as the kill left it.
  void Keep(const RoundRecord& record, const std::vector<std::filesystem::path>& files,
            const std::filesystem::path& store) const;

  std::filesystem::path program_;
  SoakOptions options_;
  std::filesystem::path store_;
  KillJudge judge_;
  // What the store held when the last round ended: where the next session starts.
  StoredState stored_;
};

}  // namespace killsoak
