/*
 * Renames a damaged database so that a new one can be made at its old path. The main file goes
 * first, to a name built from the local time and checked to be free; each companion that exists
 * then follows under that same new name. A rename that fails ends the work with an empty path.
 */
#include "engine/store/DamagedFile.h"

#include <array>
#include <ctime>
#include <string>

namespace engine {

namespace {

// SQLite finds these by the database's name plus the suffix, so one left behind would sit beside a
// new database at the old path.
constexpr std::array<const char*, 2> COMPANION_SUFFIXES = {"-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.native() + suffix);
}

std::string LocalTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
  return std::string(text.data(), length);
}

}  // namespace

std::filesystem::path DamagedFile::FreeName(const std::filesystem::path& file) {
  const std::filesystem::path preferred = WithSuffix(file, ".damaged-" + LocalTimestamp());
  std::filesystem::path candidate = preferred;
  // A second damage within the same second must not overwrite the first one's evidence.
  std::error_code unknown;
  // The counter goes on the preferred name, not on the last candidate, so the names tried end in
  // -2, then -3, not -2-3.
  for (int attempt = 2; std::filesystem::exists(candidate, unknown); ++attempt) {
    std::string counter = "-";
    counter += std::to_string(attempt);
    candidate = WithSuffix(preferred, counter);
  }
  return candidate;
}

std::filesystem::path DamagedFile::MoveAside(const std::filesystem::path& file, std::error_code& error) {
  const std::filesystem::path target = FreeName(file);
  std::filesystem::rename(file, target, error);
  if (error) return {};
  // The log holds the newest committed pages: the copy is only whole with it.
  for (const char* suffix : COMPANION_SUFFIXES) {
    const std::filesystem::path companion = WithSuffix(file, suffix);
    if (!std::filesystem::exists(companion, error)) continue;
    std::filesystem::rename(companion, WithSuffix(target, suffix), error);
    if (error) return {};
  }
  return target;
}

}  // namespace engine
