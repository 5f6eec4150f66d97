#pragma once

#include <filesystem>

#include "tests/killsoak/JournalEntry.h"

namespace killsoak {

// The session's side of the journal: each entry goes to the file in one plain write as it happens. No sync:
// the page cache outlives a killed process, and the journal is only read on this machine.
class Journal {
 public:
  // Appends to the file, making it when absent. Throws std::runtime_error when it cannot be opened.
  explicit Journal(const std::filesystem::path& file);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  void Write(const JournalEntry& entry);

 private:
  int descriptor_;
};

}  // namespace killsoak
