#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tests/killsoak/SessionAction.h"
#include "tests/killsoak/StoredState.h"

namespace killsoak {

// One line of a session's journal:
//   about to: <action> <what exactly>     written before the action's first event
//   rest: <stored state as JSON>          written once the table rests again (or the won match has closed)
//   fault: <text>                         something the session found wrong while it played
struct JournalEntry {
  enum class Kind { ABOUT_TO, REST, FAULT };

  Kind kind = Kind::FAULT;
  // ABOUT_TO only.
  SessionAction action = SessionAction::START;
  std::string detail;
  // REST only.
  StoredState rest;
  // FAULT only.
  std::string text;

  static JournalEntry AboutTo(SessionAction action, std::string detail);
  static JournalEntry Rest(StoredState state);
  static JournalEntry Fault(std::string text);

  // The line, with its newline; a fault's own line breaks are folded so that it stays one line.
  std::string Line() const;
  // Nothing when the line is none the journal writes.
  static std::optional<JournalEntry> Parse(std::string_view line);

  // "undo", "drag SEVEN HEARTS to Pile3": the action and what exactly.
  std::string Describe() const;
};

}  // namespace killsoak
