#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/PreferenceStore.h"
#include "tests/killsoak/StoredState.h"

namespace killsoak {

// The preference file a killed session left, with its write-ahead log: the log holds every commit not yet
// copied into the file, so the two together are the store.
class StoreFile {
 public:
  // Copies the file and its log (when there is one) into `folder` under the same names; returns the copy.
  static std::filesystem::path CopyInto(const std::filesystem::path& file,
                                        const std::filesystem::path& folder);
  // What the store holds of the match, the statistics and the settings, read by the store itself.
  static StoredState Read(const std::filesystem::path& file);
  static StoredState ReadFrom(const engine::PreferenceStore& store);
  // The copies the store moved aside as damaged while it opened `file`.
  static std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& file);
};

}  // namespace killsoak
