#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/killsoak/JournalEntry.h"

namespace killsoak {

// The soak's side of a round's journal, read while the session writes it. Only whole lines count: the line
// a kill cut short never happened as far as the judge is concerned.
class JournalTail {
 public:
  explicit JournalTail(std::filesystem::path file) : file_(std::move(file)) {}

  // The entries completed since the last call.
  std::vector<JournalEntry> ReadNew();

  const std::vector<JournalEntry>& Entries() const { return entries_; }
  // Lines that are none the journal writes, as faults of the session.
  const std::vector<std::string>& Unreadable() const { return unreadable_; }

  // The stored state of the last rest, if the session has rested yet.
  std::optional<StoredState> LastRest() const;
  // The action begun after the last rest, if any: what the kill cut short.
  std::optional<JournalEntry> InFlight() const;
  // The last few lines, for a report.
  std::string Tail(std::size_t lines) const;

 private:
  std::filesystem::path file_;
  std::size_t offset_ = 0;
  std::string partial_;
  std::vector<JournalEntry> entries_;
  std::vector<std::string> unreadable_;
};

}  // namespace killsoak
