#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace scenario {

// Copies of a preference file as it lies on disk at one moment: the database and its write-ahead log, as a
// process killed then would leave them. Each is kept once: a copy whose bytes equal an earlier one's is not
// kept again. Take them between two frames, when the app is not in the middle of a write.
class StoreFileCopies {
 public:
  // The copies go to numbered folders made under `folder`.
  StoreFileCopies(std::filesystem::path storeFile, std::filesystem::path folder);

  // Copies the files as they are now. Returns the copy's database file when its bytes differ from every
  // earlier copy's, and nothing when they do not.
  std::optional<std::filesystem::path> Take();
  // The database file of each kept copy, oldest first.
  const std::vector<std::filesystem::path>& Files() const { return files_; }

  // The write-ahead log that goes with a database file.
  static std::filesystem::path LogOf(const std::filesystem::path& databaseFile);

 private:
  // What a reader of the files finds: an absent log and an empty one hold the same nothing.
  struct Bytes {
    std::string database;
    std::string log;

    bool operator==(const Bytes&) const = default;
  };

  static Bytes Read(const std::filesystem::path& databaseFile);

  std::filesystem::path storeFile_;
  std::filesystem::path folder_;
  std::vector<std::filesystem::path> files_;
  // Indexes into files_ by a hash of the copy's bytes; copies with equal hashes are compared in full.
  std::multimap<std::size_t, std::size_t> byHash_;
  // As they were at the last Take: most frames write nothing, and are told apart without reading a kept copy.
  Bytes last_;
};

}  // namespace scenario
