#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/PreferenceValue.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"

namespace engine {

// The long texts of a file's text_chunks table (see TextChunkTable), read and checked. A text is only
// used whole: one with a chunk missing, there twice, numbered out of its range or holding a value of the
// wrong kind is damaged as a whole, and so are chunks under a key that the preferences table holds too,
// which only another writer can have left. Each damaged text is named once, with every row it has.
class StoredTextChunks {
 public:
  struct Damaged {
    std::string keyName;  // as a log line names it
    std::string reason;
    std::vector<std::int64_t> rowIds;
  };

  // keysStoredWhole: the keys of the preferences table's rows.
  StoredTextChunks(const SqliteDatabase& database, const PreferenceKeys& keysStoredWhole);

  ChunkedTexts TakeTexts() { return std::move(texts_); }
  const std::vector<Damaged>& DamagedTexts() const { return damaged_; }

 private:
  // The rows of one key read so far.
  struct Gathered {
    std::optional<std::string> key;  // none when the key is not a text
    std::string keyName;
    std::vector<std::int64_t> rowIds;
    TextChunks chunks;
    std::optional<std::int64_t> lastChunk;
    // A row holding a value of the wrong kind is named before a chunk out of order: it may be what
    // puts its chunk out of order.
    std::optional<std::string> kindFault;
    std::optional<std::string> orderFault;
  };

  static bool Belongs(const Gathered& gathered, const SqliteStatement& row);
  static std::optional<std::string> KindFault(const SqliteStatement& row);
  static std::optional<std::string> OrderFault(const Gathered& gathered, const SqliteStatement& row);
  static void Add(Gathered& gathered, const SqliteStatement& row);
  void Finish(Gathered gathered, const PreferenceKeys& keysStoredWhole);

  ChunkedTexts texts_;
  std::vector<Damaged> damaged_;
};

}  // namespace engine
