#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/killsoak/SessionAction.h"
#include "tests/killsoak/SessionFavour.h"

namespace killsoak {

// When a round's kill comes: a while after the session journals the action it watches for (its given
// occurrence of it in the round), or a while after the launch when it watches for nothing.
struct KillPlan {
  enum class Kind {
    // Within the first 0.6 s after an undo, a draw or a wand use: where a store that commits the history
    // and the table apart is caught between the two.
    RIGHT_AFTER_ACTION,
    // While the wand's card flies: it waits face down on its pile first, and its flight ends in the save.
    DURING_WAND_FLIGHT,
    // While a new match is dealt, and as the deal is stored.
    DURING_DEAL,
    // Between screens: the back key's question, the way out to the main screen, Play and the stored
    // match's question, and the match put back on the table.
    DURING_SCREEN_CHANGE,
    // Over an auto-complete, the win it ends in and the seconds after it.
    AROUND_WIN,
    // Anywhere in the session, the launch included.
    ANY_TIME,
  };

  Kind kind = Kind::ANY_TIME;
  SessionFavour favour = SessionFavour::NONE;
  std::optional<SessionAction> watched;
  int occurrence = 1;
  double delaySeconds = 0;
  // The seed of the round's session.
  std::uint32_t sessionSeed = 1;

  std::string Describe() const;
  // "right after undo", "any time": the kind of plan with what it watches for, without its numbers.
  std::string Title() const;
};

// A seeded mix of plans, so that a soak replays exactly. The kinds come round in their shares, evenly spread
// (a short soak meets every kind within its first seven rounds); the occurrences and delays are random.
class KillPlanner {
 public:
  static constexpr double MOST_SECONDS_RIGHT_AFTER = 0.6;

  explicit KillPlanner(std::uint32_t seed);

  KillPlan Next();

 private:
  double Uniform(double least, double most) {
    return std::uniform_real_distribution<double>(least, most)(random_);
  }
  std::size_t NextShare();

  std::mt19937 random_;
  // How far each kind is owed its turn.
  std::vector<int> credit_;
};

}  // namespace killsoak
