#include "engine/store/TextChunkTable.h"

#include <utility>

namespace engine {

namespace {

// A row of a table stays whole on its page while its record is at least this much shorter than the page.
constexpr std::size_t PAGE_BYTES_NOT_FOR_A_ROW = 35;
// The record's header and the chunk's number, at most, beside its key and bytes.
constexpr std::size_t RECORD_BYTES = 17;
// Only a key of thousands of bytes comes near it: its chunks spill over, which is slower but no less sound.
constexpr std::size_t MIN_CHUNK_BYTES = 512;

}  // namespace

const TableShape& TextChunkTable::Shape() {
  static const TableShape shape(
      "text_chunks",
      "CREATE TABLE IF NOT EXISTS text_chunks (key TEXT NOT NULL, chunk INTEGER NOT NULL, is_last INTEGER "
      "NOT NULL, bytes BLOB NOT NULL, PRIMARY KEY (key, chunk))",
      {{"key", true}, {"chunk", true}, {"is_last", false}, {"bytes", false}});
  return shape;
}

TextChunkTable::TextChunkTable(const SqliteDatabase& database, std::uint64_t usablePageBytes,
                               ChunkedTexts written)
    : database_(database),
      usablePageBytes_(usablePageBytes),
      written_(std::move(written)),
      tableExists_(database.Handle(),
                   "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = '" + Shape().Name() + "'") {}

std::size_t TextChunkTable::ChunkBytes(std::string_view key) const {
  const std::size_t taken = PAGE_BYTES_NOT_FOR_A_ROW + RECORD_BYTES + key.size();
  return usablePageBytes_ > taken + MIN_CHUNK_BYTES ? static_cast<std::size_t>(usablePageBytes_) - taken
                                                    : MIN_CHUNK_BYTES;
}

bool TextChunkTable::IsLong(std::string_view key, std::string_view text) const {
  return text.size() > ChunkBytes(key);
}

void TextChunkTable::Begin(bool changedByAnother) {
  pending_.clear();
  if (changedByAnother) written_.clear();
  // A transaction that made the table and was rolled back took the table with it.
  hasTable_ = tableExists_.Step();
  tableExists_.Reset();
  if (hasTable_) PrepareStatements();
}

void TextChunkTable::MakeTable() {
  if (hasTable_) return;
  Shape().Create(database_);
  hasTable_ = true;
  PrepareStatements();
}

void TextChunkTable::PrepareStatements() {
  if (upsert_) return;
  upsert_.emplace(
      database_.Handle(),
      "INSERT INTO text_chunks (key, chunk, is_last, bytes) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT (key, chunk) DO UPDATE SET is_last = excluded.is_last, bytes = excluded.bytes");
  eraseAll_.emplace(database_.Handle(), "DELETE FROM text_chunks WHERE key = ?1");
  eraseFrom_.emplace(database_.Handle(), "DELETE FROM text_chunks WHERE key = ?1 AND chunk >= ?2");
}

void TextChunkTable::Write(const std::string& key, std::string_view text) {
  MakeTable();
  const std::size_t chunkBytes = ChunkBytes(key);
  const std::size_t chunks = (text.size() + chunkBytes - 1) / chunkBytes;
  const auto found = written_.find(key);
  if (found == written_.end()) {
    // Nothing of what the file may hold under key is known: it goes, and every chunk is written.
    eraseAll_->Bind(1, key);
    eraseAll_->Run();
  }
  static const TextChunks NOTHING_WRITTEN;
  const TextChunks& before = found != written_.end() ? found->second : NOTHING_WRITTEN;
  Rewrite rewrite{chunks, {}};
  for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
    const std::string_view bytes = text.substr(chunk * chunkBytes, chunkBytes);
    const bool isLast = chunk + 1 == chunks;
    const bool wasLast = chunk + 1 == before.size();
    if (chunk < before.size() && before[chunk] == bytes && isLast == wasLast) continue;
    upsert_->Bind(1, key);
    upsert_->Bind(2, static_cast<std::int64_t>(chunk));
    upsert_->Bind(3, static_cast<std::int64_t>(isLast ? 1 : 0));
    upsert_->BindBytes(4, bytes);
    upsert_->Run();
    rewrite.written.emplace_back(chunk, std::string(bytes));
  }
  if (before.size() > chunks) {
    eraseFrom_->Bind(1, key);
    eraseFrom_->Bind(2, static_cast<std::int64_t>(chunks));
    eraseFrom_->Run();
  }
  pending_.insert_or_assign(key, std::move(rewrite));
}

void TextChunkTable::Erase(const std::string& key) {
  pending_.insert_or_assign(key, std::nullopt);
  if (!hasTable_) return;
  eraseAll_->Bind(1, key);
  eraseAll_->Run();
}

void TextChunkTable::End(bool committed) {
  if (committed) {
    for (auto& [key, rewrite] : pending_) {
      if (!rewrite) {
        written_.erase(key);
        continue;
      }
      TextChunks& chunks = written_[key];
      chunks.resize(rewrite->chunks);
      for (auto& [chunk, bytes] : rewrite->written) chunks[chunk] = std::move(bytes);
    }
  }
  pending_.clear();
}

}  // namespace engine
