#pragma once

#include <filesystem>

#include "tools/assetgen/sound/SoundBuffer.h"

namespace assetgen::sound {

// Encodes a sound as Ogg Vorbis at variable bit rate. The bytes depend only on the samples, the
// quality and the file's name (which seeds the stream's serial number), so a rebuild rewrites
// identical files. The file appears complete or not at all: it is written beside its final name
// and renamed into place; any failure throws an AssetError naming the file.
class OggVorbisWriter {
 public:
  // quality: the encoder's scale from -0.1 (smallest) to 1.0 (best). The encoder itself would
  // quietly clamp anything outside; here it is an error.
  static void Write(const SoundBuffer& sound, const std::filesystem::path& file, float quality);
};

}  // namespace assetgen::sound
