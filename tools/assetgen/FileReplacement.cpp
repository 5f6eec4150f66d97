/*
 * Writes to a sibling file, then renames it over the target; each failure after opening removes
 * the sibling before throwing.
 */
#include "tools/assetgen/FileReplacement.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "tools/assetgen/AssetError.h"

namespace assetgen {

void ReplaceFile(const std::filesystem::path& file, const unsigned char* bytes, std::size_t size) {
  std::filesystem::path temporary = file;
  // Appending keeps the extension, so song.ogg becomes song.ogg.tmp in the same folder, and the
  // rename need not cross file systems.
  temporary += ".tmp";

  std::FILE* stream = std::fopen(temporary.c_str(), "wb");
  if (stream == nullptr) {
    throw AssetError("cannot write " + file.string() + ": " + std::strerror(errno));
  }
  const bool written = std::fwrite(bytes, 1, size, stream) == size;
  // Saved at once because fclose may overwrite errno. Buffered bytes may reach the disk only in
  // fclose, so its result counts too.
  const int writeError = errno;
  const bool closed = std::fclose(stream) == 0;
  if (!written || !closed) {
    const int error = written ? errno : writeError;
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw AssetError("cannot write " + file.string() + ": " + std::strerror(error));
  }

  std::error_code renameError;
  std::filesystem::rename(temporary, file, renameError);
  if (renameError) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw AssetError("cannot write " + file.string() + ": " + renameError.message());
  }
}

}  // namespace assetgen
