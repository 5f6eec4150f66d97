#pragma once

#include <string>
#include <vector>

#include "engine/store/SqliteDatabase.h"

namespace engine {

// The columns a table of ours has, so that a file holding a table of that name in another shape is
// recognised as not ours before anything is read from it or written to it.
class TableShape {
 public:
  struct Column {
    std::string name;
    bool primaryKey;
    bool operator==(const Column&) const = default;
  };

  TableShape(std::string name, std::string createSql, std::vector<Column> columns);

  const std::string& Name() const { return name_; }
  // False when the file has no such table; throws SqliteError (a damage) when it has one of another
  // shape, including a view or a table without row ids by that name.
  bool IsIn(const SqliteDatabase& database) const;
  void Create(const SqliteDatabase& database) const;

 private:
  std::string name_;
  std::string createSql_;
  std::vector<Column> columns_;
};

}  // namespace engine
