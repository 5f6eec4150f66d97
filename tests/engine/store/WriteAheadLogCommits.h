#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "tests/support/TemporaryFolder.h"

namespace engine {

// Counts the committed transactions in a write-ahead log: every commit ends with a frame that records
// the database size, and frames from before the log's last restart carry other salts.
inline int CountCommits(const std::filesystem::path& wal) {
  const std::string bytes = TemporaryFolder::ReadFile(wal);
  const auto word = [&bytes](std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
  };
  constexpr std::size_t HEADER = 32;
  constexpr std::size_t FRAME_HEADER = 24;
  if (bytes.size() < HEADER) return 0;
  const std::uint32_t pageSize = word(8);
  int commits = 0;
  for (std::size_t frame = HEADER; frame + FRAME_HEADER + pageSize <= bytes.size();
       frame += FRAME_HEADER + pageSize) {
    if (word(frame + 8) != word(16) || word(frame + 12) != word(20)) break;
    if (word(frame + 4) != 0) ++commits;
  }
  return commits;
}

}  // namespace engine
