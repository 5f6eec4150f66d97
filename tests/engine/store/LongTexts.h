#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/engine/store/StoreFileQuery.h"

namespace engine {

// A text of many pages whose bytes depend on the seed: JSON-like records with multi-byte characters and
// NUL bytes among them, so that chunk boundaries fall inside characters and no byte is special.
inline std::string LongText(std::size_t bytes, unsigned seed) {
  static const std::array<std::string_view, 6> PIECES = {
      R"({"carsdName":["Q)", "\xE2\x99\xA0", std::string_view("\0", 1),
      R"("],"needsFlip":)",  "\xC3\xA9",     "},"};
  std::string text;
  text.reserve(bytes + 16);
  for (unsigned step = seed; text.size() < bytes; step = step * 1103515245u + 12345u) {
    text += PIECES[(step >> 16) % PIECES.size()];
    text += std::to_string(step % 1000);
  }
  text.resize(bytes);
  return text;
}

// The text with one byte changed.
inline std::string WithByteChanged(std::string text, std::size_t offset) {
  text[offset] = static_cast<char>(text[offset] ^ 0x5a);
  return text;
}

// Where the file keeps key: its chunks, its row in the preferences table.
inline std::size_t ChunkRows(const std::filesystem::path& file, const std::string& key) {
  if (!FileHasTable(file, "text_chunks")) return 0;
  return std::stoul(QueryFile(file, "SELECT count(*) FROM text_chunks WHERE key = '" + key + "'").at(0));
}

inline bool HasWholeRow(const std::filesystem::path& file, const std::string& key) {
  return QueryFile(file, "SELECT count(*) FROM preferences WHERE key = '" + key + "'").at(0) == "1";
}

}  // namespace engine
