/*
 * Keeps one copy on disk of each distinct state of a database file and its log. Take reads both
 * files, compares them with the last read, then by hash with the kept copies, and writes a new
 * numbered folder only when nothing matches.
 */
#include "tests/scenario/StoreFileCopies.h"

#include <fstream>
#include <functional>
#include <string_view>
#include <utility>

#include "tests/support/TemporaryFolder.h"

namespace scenario {

namespace {

// In one read: the log grows to megabytes, and it is read after every frame.
std::string ReadWhole(const std::filesystem::path& file) {
  // Opened at its end, so that tellg gives the size to reserve before the read starts over from
  // the front.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

}  // namespace

StoreFileCopies::StoreFileCopies(std::filesystem::path storeFile, std::filesystem::path folder)
    : storeFile_(std::move(storeFile)), folder_(std::move(folder)) {}

std::filesystem::path StoreFileCopies::LogOf(const std::filesystem::path& databaseFile) {
  return databaseFile.string() + "-wal";
}

StoreFileCopies::Bytes StoreFileCopies::Read(const std::filesystem::path& databaseFile) {
  return {ReadWhole(databaseFile), ReadWhole(LogOf(databaseFile))};
}

std::optional<std::filesystem::path> StoreFileCopies::Take() {
  Bytes bytes = Read(storeFile_);
  // The first Take keeps its copy even when both files are empty or absent and so equal the
  // initial last_.
  if (!files_.empty() && bytes == last_) return std::nullopt;
  last_ = std::move(bytes);
  const std::hash<std::string_view> hash;
  const std::size_t key = hash(last_.database) * 31 + hash(last_.log);
  const auto [first, end] = byHash_.equal_range(key);
  for (auto kept = first; kept != end; ++kept) {
    // Catches a return to an older state: after A, B, A the third Take finds the first copy here.
    if (Read(files_[kept->second]) == last_) return std::nullopt;
  }
  const std::filesystem::path file =
      folder_ / ("copy-" + std::to_string(files_.size() + 1)) / storeFile_.filename();
  engine::TemporaryFolder::WriteFile(file, last_.database);
  if (!last_.log.empty()) engine::TemporaryFolder::WriteFile(LogOf(file), last_.log);
  // Before the push_back, while files_.size() is still the new copy's index.
  byHash_.emplace(key, files_.size());
  files_.push_back(file);
  return file;
}

}  // namespace scenario
