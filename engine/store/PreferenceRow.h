#pragma once

#include <optional>
#include <string>

#include "engine/store/PreferenceValue.h"
#include "engine/store/SqliteStatement.h"

namespace engine {

// One row of the preferences table where a statement stands: its key, int_value and text_value columns,
// in that order from a given column on. Files are edited by other programs, damaged and written by other
// versions, so a row may hold anything SQLite can store.
class PreferenceRow {
 public:
  PreferenceRow(const SqliteStatement& statement, int firstColumn);

  // Nothing for a row as the game writes it: a text key and exactly one value, an integer in the range
  // of int or a text. Otherwise why the game cannot use the row.
  std::optional<std::string> Fault() const;
  // The key as a line in the log names it, whatever the key holds.
  std::string KeyName() const;

  // The same for a key column of any of our tables: why it is not a text key, and how a log line names it.
  static std::optional<std::string> KeyFault(const SqliteStatement& statement, int keyColumn);
  static std::string KeyName(const SqliteStatement& statement, int keyColumn);

  // Only for a row without a fault.
  std::string Key() const;
  PreferenceValue Value() const;

 private:
  const SqliteStatement& statement_;
  int keyColumn_;
  int integerColumn_;
  int textColumn_;
};

}  // namespace engine
