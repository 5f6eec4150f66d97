#pragma once

#include <optional>

#include "game/scoring/GameScore.h"
#include "tests/killsoak/JournalEntry.h"
#include "tests/killsoak/KillVerdict.h"
#include "tests/killsoak/StoredState.h"

namespace killsoak {

// Whether a stored state may follow another across one action: unchanged, or changed by exactly that action
// and nothing else. It judges the store a kill left against the last rest of the journal and the action in
// flight, and every two rests of a journal against the action between them.
class KillJudge {
 public:
  explicit KillJudge(const game::GameScore& points) : points_(points) {}

  // `action` is null when nothing was under way: the state must then be exactly `before`.
  KillVerdict Judge(const StoredState& before, const std::optional<JournalEntry>& action,
                    const StoredState& found) const;

 private:
  game::GameScore points_;
};

}  // namespace killsoak
