#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"

namespace engine {

// The first column of every row a query gives, read through a connection of its own, as text.
inline std::vector<std::string> QueryFile(const std::filesystem::path& file, const std::string& sql) {
  SqliteDatabase database(file);
  SqliteStatement query(database.Handle(), sql);
  std::vector<std::string> rows;
  while (query.Step()) rows.push_back(query.ColumnText(0));
  return rows;
}

// Runs statements that return no rows on the file, through a connection of its own: damage made by hand.
inline void RunOnFile(const std::filesystem::path& file, const std::vector<std::string>& statements) {
  SqliteDatabase database(file);
  for (const std::string& sql : statements) SqliteStatement(database.Handle(), sql).Run();
}

// A table of ours in the file, or none.
inline bool FileHasTable(const std::filesystem::path& file, const std::string& table) {
  return !QueryFile(file, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = '" + table + "'")
              .empty();
}

}  // namespace engine
