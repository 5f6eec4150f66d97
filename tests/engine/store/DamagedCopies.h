/*
 * Finds the copies of a damaged preferences file in a folder by their names alone, without opening
 * them.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// "preferences.db.damaged-YYYYMMDD-HHMMSS", optionally followed by "-N".
inline bool IsDamagedCopyName(const std::string& name) {
  const std::string prefix = "preferences.db.damaged-";
  if (name.rfind(prefix, 0) != 0) return false;
  const std::string stamp = name.substr(prefix.size());
  // The stamp is 8 digits, a dash at index 8 and 6 digits, 15 in all. The length is tested first,
  // so the indexing stays in range.
  if (stamp.size() < 15 || stamp[8] != '-') return false;
  for (std::size_t i = 0; i < 15; ++i) {
    if (i != 8 && !std::isdigit(static_cast<unsigned char>(stamp[i]))) return false;
  }
  const std::string rest = stamp.substr(15);
  if (rest.empty()) return true;
  // A dash needs at least one digit after it: "-2" passes, "-" does not.
  return rest.size() >= 2 && rest[0] == '-' && std::all_of(rest.begin() + 1, rest.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c));
         });
}

inline std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> copies;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (IsDamagedCopyName(entry.path().filename().string())) copies.push_back(entry.path());
  }
  return copies;
}

}  // namespace engine
