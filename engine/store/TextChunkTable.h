#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/PreferenceValue.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/TableShape.h"

namespace engine {

// The writing side of the text_chunks table, where a text too long for one page of the preferences table
// is kept as chunks numbered from 0, the last one marked. Rewriting a long text whole frees and
// re-allocates every page it spans, and logs each of them; a chunk fills one page without spilling over,
// and a write puts on disk only the chunks whose bytes changed since this table last wrote them, so a
// history that grows by one record costs about one page. The table is only made when the first long text
// is written, so files without one keep the shape that every earlier version wrote.
class TextChunkTable {
 public:
  static const TableShape& Shape();

  // written: what the file's chunks held when it was read, by key.
  TextChunkTable(const SqliteDatabase& database, std::uint64_t usablePageBytes, ChunkedTexts written);

  // True for a text under key that is kept in chunks; a shorter one belongs in the preferences table.
  bool IsLong(std::string_view key, std::string_view text) const;

  // Begin, then any Write and Erase, then End, around one transaction of the caller's.
  // changedByAnother: another connection committed since our last transaction, so what we wrote may no
  // longer be what the file holds, and every text is written whole once more.
  void Begin(bool changedByAnother);
  void Write(const std::string& key, std::string_view text);
  // Removes every chunk of key, if there are any.
  void Erase(const std::string& key);
  // Only a committed transaction changes what the file holds.
  void End(bool committed);

 private:
  // The chunks of one text that a transaction wrote, and how many it now has.
  struct Rewrite {
    std::size_t chunks;
    std::vector<std::pair<std::size_t, std::string>> written;
  };

  std::size_t ChunkBytes(std::string_view key) const;
  void MakeTable();
  void PrepareStatements();

  const SqliteDatabase& database_;
  std::uint64_t usablePageBytes_;
  ChunkedTexts written_;
  // nullopt for a key whose chunks the transaction erased.
  std::map<std::string, std::optional<Rewrite>, std::less<>> pending_;
  bool hasTable_ = false;
  SqliteStatement tableExists_;
  std::optional<SqliteStatement> upsert_;
  std::optional<SqliteStatement> eraseAll_;
  std::optional<SqliteStatement> eraseFrom_;
};

}  // namespace engine
