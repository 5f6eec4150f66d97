#pragma once

#include <cstdint>
#include <string_view>

#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/TableShape.h"

namespace engine {

// The rows of a damaged long text (see StoredTextChunks), kept beside the set_aside table the way that
// one keeps rows of the preferences table: every column as it was, why, and when (UTC). Made only when
// the first chunk is set aside.
class SetAsideChunkTable {
 public:
  static const TableShape& Shape();

  // Makes the table when the file has none yet. Runs inside the caller's transaction.
  explicit SetAsideChunkTable(const SqliteDatabase& database);

  // Copies the row of the text_chunks table with this row id.
  void KeepRow(std::int64_t rowId, std::string_view reason);

 private:
  SqliteStatement keepRow_;
};

}  // namespace engine
