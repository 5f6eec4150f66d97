/*
 * Converts journal entries to lines of text and back. Line puts the prefix of the kind before the
 * content, and Parse picks the kind by that prefix and builds the entry through the same
 * factories. A stored state travels as JSON, an action as its name and an optional detail.
 */
#include "tests/killsoak/JournalEntry.h"

#include <algorithm>
#include <utility>

#include "engine/core/Json.h"

namespace killsoak {

namespace {

// Line and Parse share these prefixes. None begins another, so the order in which Parse tries them
// does not matter.
constexpr std::string_view ABOUT_TO = "about to: ";
constexpr std::string_view REST = "rest: ";
constexpr std::string_view FAULT = "fault: ";

}  // namespace

JournalEntry JournalEntry::AboutTo(SessionAction action, std::string detail) {
  JournalEntry entry;
  entry.kind = Kind::ABOUT_TO;
  entry.action = action;
  entry.detail = std::move(detail);
  return entry;
}

JournalEntry JournalEntry::Rest(StoredState state) {
  JournalEntry entry;
  entry.kind = Kind::REST;
  entry.rest = std::move(state);
  return entry;
}

JournalEntry JournalEntry::Fault(std::string text) {
  JournalEntry entry;
  entry.kind = Kind::FAULT;
  entry.text = std::move(text);
  // The reader splits at newlines, so "a\nb" is stored as "a|b"; parsing does not turn it back.
  std::replace(entry.text.begin(), entry.text.end(), '\n', '|');
  return entry;
}

std::string JournalEntry::Line() const {
  switch (kind) {
    case Kind::ABOUT_TO:
      return std::string(ABOUT_TO) + Describe() + "\n";
    case Kind::REST:
      return std::string(REST) + engine::Json::Write(rest) + "\n";
    case Kind::FAULT:
      return std::string(FAULT) + text + "\n";
  }
  return {};
}

std::optional<JournalEntry> JournalEntry::Parse(std::string_view line) {
  if (line.starts_with(ABOUT_TO)) {
    line.remove_prefix(ABOUT_TO.size());
    const std::size_t space = line.find(' ');
    // The action ends at the first space, so its name must not hold one. With no space, as in
    // "undo", the whole rest is the name and the detail stays empty.
    const std::optional<SessionAction> action = SessionActionNamed(line.substr(0, space));
    if (!action) return std::nullopt;
    return AboutTo(*action, space == std::string_view::npos ? "" : std::string(line.substr(space + 1)));
  }
  if (line.starts_with(REST)) {
    StoredState state;
    if (!engine::Json::Read(line.substr(REST.size()), state)) return std::nullopt;
    return Rest(std::move(state));
  }
  if (line.starts_with(FAULT)) return Fault(std::string(line.substr(FAULT.size())));
  return std::nullopt;
}

std::string JournalEntry::Describe() const {
  std::string text(SessionActionName(action));
  if (!detail.empty()) text += " " + detail;
  return text;
}

}  // namespace killsoak
