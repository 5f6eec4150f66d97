#pragma once

#include <cstddef>
#include <filesystem>

namespace assetgen {

// Writes `bytes` as `file` so that it appears complete or not at all: they go to a temporary file beside
// it that is renamed into place only after every byte was written. Throws AssetError naming the file.
void ReplaceFile(const std::filesystem::path& file, const unsigned char* bytes, std::size_t size);

}  // namespace assetgen
