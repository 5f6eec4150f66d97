/*
 * Checks a table in the main schema against the columns this object was built with, and runs the
 * given SQL to make it. IsIn and Create are independent: Create checks nothing itself.
 */
#include "engine/store/TableShape.h"

#include <utility>

#include "engine/store/SqliteError.h"
#include "engine/store/SqliteStatement.h"

namespace engine {

TableShape::TableShape(std::string name, std::string createSql, std::vector<Column> columns)
    : name_(std::move(name)), createSql_(std::move(createSql)), columns_(std::move(columns)) {}

bool TableShape::IsIn(const SqliteDatabase& database) const {
  // pk is a column's place in the primary key, counted from 1, and 0 outside it. A key of two
  // columns reads 1 and 2, and both become true.
  SqliteStatement tableInfo(database.Handle(), "SELECT name, pk FROM pragma_table_info(?1, 'main')");
  tableInfo.Bind(1, name_);
  std::vector<Column> columns;
  while (tableInfo.Step()) columns.push_back({tableInfo.ColumnText(0), tableInfo.ColumnInteger(1) != 0});
  if (columns.empty()) return false;
  const SqliteError foreign(SQLITE_CORRUPT, "the " + name_ + " table has the wrong shape");
  // Order counts here, but declared types and NOT NULL are not compared.
  if (columns != columns_) throw foreign;
  // Rows are set aside by their row id, and a view cannot be written at all.
  SqliteStatement tableList(
      database.Handle(), "SELECT type = 'table' AND wr = 0 FROM pragma_table_list(?1) WHERE schema = 'main'");
  tableList.Bind(1, name_);
  if (!tableList.Step() || tableList.ColumnInteger(0) == 0) throw foreign;
  return true;
}

void TableShape::Create(const SqliteDatabase& database) const {
  SqliteStatement(database.Handle(), createSql_).Run();
}

}  // namespace engine
