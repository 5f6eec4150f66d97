/*
 * Judges the row a statement stands on and words the reason for the log when the game cannot use
 * it. Fault checks the key, then that just one value column is filled, then that value's type and
 * range. Key and Value check none of this again, so Fault comes first. A row object holds a
 * reference and column numbers, no data: it follows the statement as it steps and must not outlive
 * it.
 */
#include "engine/store/PreferenceRow.h"

#include <utility>

namespace engine {

namespace {

// A key in a log line is for recognising it, not for reading all of it.
constexpr std::size_t MAX_QUOTED_KEY_BYTES = 64;

}  // namespace

PreferenceRow::PreferenceRow(const SqliteStatement& statement, int firstColumn)
    : statement_(statement),
      keyColumn_(firstColumn),
      integerColumn_(firstColumn + 1),
      textColumn_(firstColumn + 2) {}

std::optional<std::string> PreferenceRow::KeyFault(const SqliteStatement& statement, int keyColumn) {
  const int keyType = statement.ColumnType(keyColumn);
  if (keyType == SQLITE_NULL) return "it has no key";
  if (keyType != SQLITE_TEXT) return "its key is " + statement.Describe(keyColumn) + ", not a text";
  return std::nullopt;
}

std::string PreferenceRow::KeyName(const SqliteStatement& statement, int keyColumn) {
  if (statement.ColumnType(keyColumn) != SQLITE_TEXT) return "without a text key";
  std::string key = statement.ColumnText(keyColumn);
  // A key of 70 bytes is named by its first 64 and three dots; one of exactly 64 stays whole.
  if (key.size() > MAX_QUOTED_KEY_BYTES) key = key.substr(0, MAX_QUOTED_KEY_BYTES) + "...";
  return "\"" + key + "\"";
}

std::optional<std::string> PreferenceRow::Fault() const {
  if (auto fault = KeyFault(statement_, keyColumn_)) return fault;
  const int integerType = statement_.ColumnType(integerColumn_);
  const int textType = statement_.ColumnType(textColumn_);
  if (integerType == SQLITE_NULL && textType == SQLITE_NULL) return "it holds no value";
  if (integerType != SQLITE_NULL && textType != SQLITE_NULL) {
    return "it holds two values, " + statement_.Describe(integerColumn_) + " and " +
           statement_.Describe(textColumn_);
  }
  // Exactly one of the two columns is filled from here on, so a NULL integer means the text column
  // holds the value.
  if (integerType == SQLITE_NULL) {
    if (textType == SQLITE_TEXT) return std::nullopt;
    return "it holds " + statement_.Describe(textColumn_) + " where a text belongs";
  }
  if (integerType != SQLITE_INTEGER)
    return "it holds " + statement_.Describe(integerColumn_) + " where an integer belongs";
  // SQLite integers have 64 bits: 3000000000 is a valid one, but past 2147483647, the top of a
  // 32-bit int, and the cast in Value would change it.
  if (!std::in_range<int>(statement_.ColumnInteger(integerColumn_))) {
    return "its integer " + std::to_string(statement_.ColumnInteger(integerColumn_)) +
           " is out of the range of int";
  }
  return std::nullopt;
}

std::string PreferenceRow::KeyName() const { return KeyName(statement_, keyColumn_); }

std::string PreferenceRow::Key() const { return statement_.ColumnText(keyColumn_); }

PreferenceValue PreferenceRow::Value() const {
  // Without a fault, a row whose text column is not a text holds an integer that fits.
  if (statement_.ColumnType(textColumn_) == SQLITE_TEXT) return statement_.ColumnText(textColumn_);
  return static_cast<int>(statement_.ColumnInteger(integerColumn_));
}

}  // namespace engine
