#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Wraps 16-bit PCM samples in a WAV file image, so that generated sound goes through the same decoding
// and length reading as a clip from disk.
class WavEncoder {
 public:
  // `interleaved` holds whole frames of `channels` samples; throws std::invalid_argument otherwise.
  static std::vector<unsigned char> Encode(std::span<const std::int16_t> interleaved, int sampleRate,
                                           int channels);
};

}  // namespace engine
