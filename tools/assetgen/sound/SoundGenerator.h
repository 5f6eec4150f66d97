#pragma once

#include <cstddef>
#include <filesystem>

namespace assetgen {

// Synthesizes every sound effect and song into dataFolder/Sounds as Ogg Vorbis files, on as many
// threads as the machine has, and returns how many files it wrote. The first failure stops the
// run and is thrown as an AssetError once the threads have finished.
std::size_t GenerateSounds(const std::filesystem::path& dataFolder);

}  // namespace assetgen
