#pragma once

#include <cstdint>
#include <string_view>

#include "engine/store/PreferenceValue.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/TableShape.h"

namespace engine {

// What the game could not use, kept in the preference file itself so that it travels with the file and
// is there for whoever looks into a problem: the key and the two value columns exactly as they were
// (the columns have no type, so a value of any kind is kept as it is), why it was set aside, and when
// (UTC). The table is only made when the first thing is set aside, so files without damage keep the
// shape that every earlier version wrote.
class SetAsideTable {
 public:
  static const TableShape& Shape();
  // The moment something is set aside, as the tables of set-aside things record it.
  static constexpr const char* NOW = "strftime('%Y-%m-%dT%H:%M:%SZ', 'now')";

  // Makes the table when the file has none yet. Runs inside the caller's transaction.
  explicit SetAsideTable(const SqliteDatabase& database);

  // Copies the row of the preferences table with this row id.
  void KeepRow(std::int64_t rowId, std::string_view reason);
  // Does nothing when the same value under the same key is already kept: the game may find the same
  // damage on every start.
  void KeepValue(const SetAsideValue& value);

 private:
  SqliteStatement keepRow_;
  SqliteStatement keepValue_;
};

}  // namespace engine
