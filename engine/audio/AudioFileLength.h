#pragma once

#include <optional>
#include <span>

namespace engine {

// The playing length of an encoded WAV or OGG Vorbis file, read without an audio device: a source that runs
// silently still has to know when its clip would have ended.
class AudioFileLength {
 public:
  // Empty when the bytes are neither a readable WAV nor an OGG Vorbis stream.
  static std::optional<double> Seconds(std::span<const unsigned char> bytes);

 private:
  static std::optional<double> OfWav(std::span<const unsigned char> bytes);
  static std::optional<double> OfOggVorbis(std::span<const unsigned char> bytes);
};

}  // namespace engine
