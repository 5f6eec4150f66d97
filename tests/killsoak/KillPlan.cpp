/*
 * Decides when and how each round's session is killed. A fixed table pairs a kind of kill with the
 * favour the session plays by and the action to watch for; KillPlanner picks a row by running
 * credits, without chance, then draws the session seed, occurrence and delay from its one
 * generator. The same planner seed and the same order of draws therefore give the same plans. The
 * text functions only render a finished plan.
 */
#include "tests/killsoak/KillPlan.h"

#include <array>
#include <cstdio>

namespace killsoak {

namespace {

using Kind = KillPlan::Kind;

// A deal (gather, shuffle, distribute, reveal) and an auto-complete with the close of its match, with room
// for the seconds after either.
constexpr double MOST_SECONDS_INTO_DEAL = 7.0;
// The wand's card waits two and a half seconds face down before it flies; its flight takes well under one.
constexpr double LEAST_SECONDS_INTO_WAND_FLIGHT = 2.3;
// The window opens 0.2 s before the card's 2.5 s wait ends and closes 1.1 s after it, which takes
// in the flight and the save at its end.
constexpr double MOST_SECONDS_INTO_WAND_FLIGHT = 3.6;
constexpr double MOST_SECONDS_AROUND_WIN = 8.0;
// Out to the main screen and back in takes a few transitions of well under a second each.
constexpr double MOST_SECONDS_INTO_SCREEN_CHANGE = 4.0;
constexpr double MOST_SECONDS_ANY_TIME = 12.0;
constexpr int MOST_OCCURRENCES = 3;

struct Share {
  Kind kind;
  SessionFavour favour;
  std::optional<SessionAction> watched;
  // In hundredths of the rounds.
  int share;
};

constexpr std::array SHARES{
    Share{Kind::RIGHT_AFTER_ACTION, SessionFavour::UNDO, SessionAction::UNDO, 18},
    Share{Kind::RIGHT_AFTER_ACTION, SessionFavour::DRAW, SessionAction::DRAW, 14},
    Share{Kind::RIGHT_AFTER_ACTION, SessionFavour::WAND, SessionAction::WAND, 12},
    Share{Kind::DURING_WAND_FLIGHT, SessionFavour::WAND, SessionAction::WAND, 6},
    Share{Kind::DURING_DEAL, SessionFavour::DEAL, SessionAction::NEW_GAME, 11},
    Share{Kind::AROUND_WIN, SessionFavour::LINE, SessionAction::AUTO_COMPLETE, 12},
    Share{Kind::DURING_SCREEN_CHANGE, SessionFavour::SCREENS, SessionAction::LEAVE, 13},
    Share{Kind::ANY_TIME, SessionFavour::NONE, std::nullopt, 14},
};

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::RIGHT_AFTER_ACTION:
      return "right after";
    case Kind::DURING_WAND_FLIGHT:
      return "during the wand's flight after";
    case Kind::DURING_DEAL:
      return "during the deal after";
    case Kind::DURING_SCREEN_CHANGE:
      return "during the screen changes after";
    case Kind::AROUND_WIN:
      return "around the win after";
    case Kind::ANY_TIME:
      return "any time";
  }
  return "unknown";
}

}  // namespace

std::string KillPlan::Describe() const {
  char delay[32];
  std::snprintf(delay, sizeof delay, "%.3f s", delaySeconds);
  std::string text = KindName(kind);
  if (watched) {
    text += " " + std::string(SessionActionName(*watched)) + " #" + std::to_string(occurrence) + ", " +
            delay + " after it";
  } else {
    text += ", " + std::string(delay) + " after the launch";
  }
  return text + " (session seed " + std::to_string(sessionSeed) + ", favour " +
         std::string(SessionFavourName(favour)) + ")";
}

// Plans that differ only in occurrence, delay, seed or favour get the same title.
std::string KillPlan::Title() const {
  std::string text = KindName(kind);
  if (watched) text += " " + std::string(SessionActionName(*watched));
  return text;
}

KillPlanner::KillPlanner(std::uint32_t seed) : random_(seed), credit_(SHARES.size(), 0) {}

// Each call raises every row's credit by its share, takes the highest and charges it the total of
// 100, so the credits sum to zero again and a row passed over keeps gaining. First call: the undo
// row leads with 18 and drops to -82. Second: draw and any time both stand at 28, and the strict
// comparison leaves it to draw, the earlier row. Third: any time, at 42.
std::size_t KillPlanner::NextShare() {
  int total = 0;
  std::size_t chosen = 0;
  for (std::size_t index = 0; index < SHARES.size(); ++index) {
    credit_[index] += SHARES[index].share;
    total += SHARES[index].share;
    if (credit_[index] > credit_[chosen]) chosen = index;
  }
  credit_[chosen] -= total;
  return chosen;
}

KillPlan KillPlanner::Next() {
  const Share& chosen = SHARES[NextShare()];
  KillPlan plan;
  plan.kind = chosen.kind;
  plan.favour = chosen.favour;
  plan.watched = chosen.watched;
  // Drawn first for every kind; adding or moving a draw changes the plans that follow for a given
  // seed.
  plan.sessionSeed = static_cast<std::uint32_t>(random_());
  switch (chosen.kind) {
    case Kind::RIGHT_AFTER_ACTION:
      plan.occurrence = std::uniform_int_distribution<int>(1, MOST_OCCURRENCES)(random_);
      plan.delaySeconds = Uniform(0.0, MOST_SECONDS_RIGHT_AFTER);
      break;
    case Kind::DURING_WAND_FLIGHT:
      plan.occurrence = std::uniform_int_distribution<int>(1, MOST_OCCURRENCES)(random_);
      plan.delaySeconds = Uniform(LEAST_SECONDS_INTO_WAND_FLIGHT, MOST_SECONDS_INTO_WAND_FLIGHT);
      break;
    case Kind::DURING_DEAL:
      plan.occurrence = std::uniform_int_distribution<int>(1, 2)(random_);
      plan.delaySeconds = Uniform(0.0, MOST_SECONDS_INTO_DEAL);
      break;
    // No occurrence is drawn, so it stays 1 and the delay runs from the first auto-complete.
    case Kind::AROUND_WIN:
      plan.delaySeconds = Uniform(0.0, MOST_SECONDS_AROUND_WIN);
      break;
    case Kind::DURING_SCREEN_CHANGE:
      plan.occurrence = std::uniform_int_distribution<int>(1, MOST_OCCURRENCES)(random_);
      plan.delaySeconds = Uniform(0.0, MOST_SECONDS_INTO_SCREEN_CHANGE);
      break;
    case Kind::ANY_TIME:
      plan.delaySeconds = Uniform(0.0, MOST_SECONDS_ANY_TIME);
      break;
  }
  return plan;
}

}  // namespace killsoak
