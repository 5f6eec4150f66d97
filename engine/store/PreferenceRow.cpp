#include "engine/store/PreferenceRow.h"

#include <array>
#include <cstdio>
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

std::optional<std::string> PreferenceRow::Fault() const {
  const int keyType = statement_.ColumnType(keyColumn_);
  const int integerType = statement_.ColumnType(integerColumn_);
  const int textType = statement_.ColumnType(textColumn_);
  if (keyType == SQLITE_NULL) return "it has no key";
  if (keyType != SQLITE_TEXT) return "its key is " + Describe(keyColumn_) + ", not a text";
  if (integerType == SQLITE_NULL && textType == SQLITE_NULL) return "it holds no value";
  if (integerType != SQLITE_NULL && textType != SQLITE_NULL) {
    return "it holds two values, " + Describe(integerColumn_) + " and " + Describe(textColumn_);
  }
  if (integerType == SQLITE_NULL) {
    if (textType == SQLITE_TEXT) return std::nullopt;
    return "it holds " + Describe(textColumn_) + " where a text belongs";
  }
  if (integerType != SQLITE_INTEGER)
    return "it holds " + Describe(integerColumn_) + " where an integer belongs";
  if (!std::in_range<int>(statement_.ColumnInteger(integerColumn_))) {
    return "its integer " + std::to_string(statement_.ColumnInteger(integerColumn_)) +
           " is out of the range of int";
  }
  return std::nullopt;
}

std::string PreferenceRow::KeyName() const {
  if (statement_.ColumnType(keyColumn_) != SQLITE_TEXT) return "without a text key";
  std::string key = statement_.ColumnText(keyColumn_);
  if (key.size() > MAX_QUOTED_KEY_BYTES) key = key.substr(0, MAX_QUOTED_KEY_BYTES) + "...";
  return "\"" + key + "\"";
}

std::string PreferenceRow::Key() const { return statement_.ColumnText(keyColumn_); }

PreferenceValue PreferenceRow::Value() const {
  if (statement_.ColumnType(textColumn_) == SQLITE_TEXT) return statement_.ColumnText(textColumn_);
  return static_cast<int>(statement_.ColumnInteger(integerColumn_));
}

std::string PreferenceRow::Describe(int column) const {
  switch (statement_.ColumnType(column)) {
    case SQLITE_INTEGER:
      return "the integer " + std::to_string(statement_.ColumnInteger(column));
    case SQLITE_FLOAT: {
      std::array<char, 32> number{};
      std::snprintf(number.data(), number.size(), "%.15g", statement_.ColumnReal(column));
      return std::string("the number ") + number.data();
    }
    case SQLITE_TEXT:
      return "a text";
    case SQLITE_BLOB: {
      const std::size_t bytes = statement_.ColumnBytes(column);
      return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes") + " of binary data";
    }
    default:
      return "nothing";
  }
}

}  // namespace engine
