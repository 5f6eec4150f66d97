#pragma once

#include <filesystem>
#include <system_error>

namespace engine {

// Keeps a file we cannot read out of the way without destroying it, so that it can still be examined:
// <file>.damaged-<YYYYMMDD-HHMMSS>, with its write-ahead log and index beside it under the same name.
class DamagedFile {
 public:
  // Returns the new name, or an empty path with error set when the file could not be moved.
  static std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error);

 private:
  static std::filesystem::path FreeName(const std::filesystem::path& file);
};

}  // namespace engine
