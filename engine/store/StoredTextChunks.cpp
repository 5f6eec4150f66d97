/*
 * Walks the text_chunks rows once, with each key's chunks side by side, and divides the texts into
 * whole and damaged ones. The constructor gathers rows while Belongs accepts them; Add checks each
 * row against those before it, and Finish gives the verdict when the key changes or the rows end.
 * These faults are recorded, not thrown, so one broken text does not stop the others from being
 * read.
 */
#include "engine/store/StoredTextChunks.h"

#include <utility>

#include "engine/store/PreferenceRow.h"

namespace engine {

namespace {

// Must keep the order of the columns in the SELECT below.
enum Column { ROW_ID, KEY, CHUNK, IS_LAST, BYTES };

}  // namespace

StoredTextChunks::StoredTextChunks(const SqliteDatabase& database, const PreferenceKeys& keysStoredWhole) {
  // In this order every key's chunks come together and in their order, a chunk there twice beside itself.
  SqliteStatement rows(
      database.Handle(),
      "SELECT rowid, key, chunk, is_last, bytes FROM text_chunks ORDER BY key, chunk, rowid");
  std::optional<Gathered> gathered;
  while (rows.Step()) {
    if (gathered && !Belongs(*gathered, rows)) {
      Finish(std::move(*gathered), keysStoredWhole);
      // Moving the contents out leaves the optional engaged; emptying it makes this row start a
      // new group.
      gathered.reset();
    }
    if (!gathered) {
      gathered.emplace();
      if (rows.ColumnType(KEY) == SQLITE_TEXT) gathered->key = rows.ColumnText(KEY);
      gathered->keyName = PreferenceRow::KeyName(rows, KEY);
    }
    Add(*gathered, rows);
  }
  if (gathered) Finish(std::move(*gathered), keysStoredWhole);
}

bool StoredTextChunks::Belongs(const Gathered& gathered, const SqliteStatement& row) {
  // Rows without a text key belong to no text: each one is damaged on its own.
  return gathered.key && row.ColumnType(KEY) == SQLITE_TEXT && row.ColumnText(KEY) == *gathered.key;
}

void StoredTextChunks::Add(Gathered& gathered, const SqliteStatement& row) {
  // Noted before the checks, so that a damaged text lists the rows after its first fault too.
  gathered.rowIds.push_back(row.ColumnInteger(ROW_ID));
  if (!gathered.kindFault) gathered.kindFault = KindFault(row);
  if (gathered.kindFault || gathered.orderFault) return;
  gathered.orderFault = OrderFault(gathered, row);
  if (gathered.orderFault) return;
  gathered.chunks.push_back(row.ColumnBinary(BYTES));
  if (row.ColumnInteger(IS_LAST) == 1) gathered.lastChunk = row.ColumnInteger(CHUNK);
}

std::optional<std::string> StoredTextChunks::KindFault(const SqliteStatement& row) {
  if (auto fault = PreferenceRow::KeyFault(row, KEY)) return fault;
  if (row.ColumnType(CHUNK) != SQLITE_INTEGER)
    return "one of its chunks is numbered with " + row.Describe(CHUNK) + ", not an integer";
  const std::string name = "its chunk " + std::to_string(row.ColumnInteger(CHUNK));
  const bool isLastFlag = row.ColumnType(IS_LAST) == SQLITE_INTEGER &&
                          (row.ColumnInteger(IS_LAST) == 0 || row.ColumnInteger(IS_LAST) == 1);
  if (!isLastFlag) return name + " is marked last with " + row.Describe(IS_LAST) + ", not with 0 or 1";
  if (row.ColumnType(BYTES) != SQLITE_BLOB)
    return name + " holds " + row.Describe(BYTES) + " where bytes belong";
  return std::nullopt;
}

// The count of chunks held is the number expected next: with 0 and 1 held and neither marked last,
// 2 is right, another 1 is there twice, and 3 means that 2 is missing.
std::optional<std::string> StoredTextChunks::OrderFault(const Gathered& gathered,
                                                        const SqliteStatement& row) {
  const std::int64_t chunk = row.ColumnInteger(CHUNK);
  const std::string name = "its chunk " + std::to_string(chunk);
  const auto expected = static_cast<std::int64_t>(gathered.chunks.size());
  // Tested first, since a negative number is also below the expected one and would be called a
  // repeat.
  if (chunk < 0) return name + " is out of range";
  if (gathered.lastChunk) return name + " comes after its last chunk, " + std::to_string(*gathered.lastChunk);
  if (chunk < expected) return name + " is there twice";
  if (chunk > expected) return "its chunk " + std::to_string(expected) + " is missing";
  return std::nullopt;
}

// A key also stored whole outranks the other faults; then comes a wrong kind, then a wrong order.
void StoredTextChunks::Finish(Gathered gathered, const PreferenceKeys& keysStoredWhole) {
  std::optional<std::string> fault = std::move(gathered.kindFault);
  if (gathered.key && keysStoredWhole.contains(*gathered.key)) {
    fault = "it is kept whole in the preferences table too";
  } else if (!fault) {
    fault = std::move(gathered.orderFault);
  }
  // Without a fault so far at least one chunk was added, so the subtraction cannot wrap. With
  // chunks 0 and 1 held and neither marked last, the message names chunk 1.
  if (!fault && !gathered.lastChunk) {
    fault = "its chunks after chunk " + std::to_string(gathered.chunks.size() - 1) +
            " are missing: none is marked last";
  }
  if (fault) {
    damaged_.push_back({std::move(gathered.keyName), std::move(*fault), std::move(gathered.rowIds)});
    return;
  }
  texts_.emplace(std::move(*gathered.key), std::move(gathered.chunks));
}

}  // namespace engine
