/*
 * Builds a complete WAV image in memory: a 44-byte RIFF header, then the samples as 16-bit
 * little-endian PCM. Encode checks its arguments before it narrows any of them to 32 bits, then
 * appends the fields in the order the format fixes. Empty input gives a bare header with a data
 * size of 0.
 */
#include "engine/audio/WavEncoder.h"

#include <limits>
#include <stdexcept>

namespace engine {

namespace {
constexpr std::uint32_t HEADER_BYTES = 44;
constexpr std::uint32_t BYTES_PER_SAMPLE = 2;
constexpr int MAX_SAMPLE_RATE = 384000;

// Copies four bytes without looking for an end, so a tag must have at least four characters.
void Append(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Emits the low byte first whatever the host's byte order: 48000 is 0xBB80 and becomes 80 BB 00 00
// in four bytes.
void AppendLittleEndian(std::vector<unsigned char>& out, std::uint32_t value, int byteCount) {
  for (int i = 0; i < byteCount; ++i) out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

std::vector<unsigned char> WavEncoder::Encode(std::span<const std::int16_t> interleaved, int sampleRate,
                                              int channels) {
  if (sampleRate <= 0 || sampleRate > MAX_SAMPLE_RATE || channels <= 0 || channels > 8) {
    throw std::invalid_argument("WAV needs a sample rate of 1 to 384000 and 1 to 8 channels");
  }
  if (interleaved.size() % static_cast<std::size_t>(channels) != 0) {
    throw std::invalid_argument("WAV samples must be whole frames of every channel");
  }
  // Divides the limit rather than multiplying the size, so the test itself cannot overflow.
  if (interleaved.size() > (std::numeric_limits<std::uint32_t>::max() - HEADER_BYTES) / BYTES_PER_SAMPLE) {
    throw std::invalid_argument("WAV data is too long for one file");
  }
  const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * BYTES_PER_SAMPLE);
  const auto channelCount = static_cast<std::uint32_t>(channels);
  const auto rate = static_cast<std::uint32_t>(sampleRate);

  std::vector<unsigned char> out;
  out.reserve(HEADER_BYTES + dataBytes);
  Append(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 bytes together: 100 data bytes give
  // 136.
  AppendLittleEndian(out, HEADER_BYTES - 8 + dataBytes, 4);
  Append(out, "WAVE");
  Append(out, "fmt ");
  AppendLittleEndian(out, 16, 4);  // size of the PCM format block
  AppendLittleEndian(out, 1, 2);   // integer PCM
  AppendLittleEndian(out, channelCount, 2);
  AppendLittleEndian(out, rate, 4);
  // Bytes per second, 192000 for 48000 Hz stereo; the largest accepted input gives 6144000, well
  // within 32 bits.
  AppendLittleEndian(out, rate * channelCount * BYTES_PER_SAMPLE, 4);
  AppendLittleEndian(out, channelCount * BYTES_PER_SAMPLE, 2);
  AppendLittleEndian(out, BYTES_PER_SAMPLE * 8, 2);
  Append(out, "data");
  AppendLittleEndian(out, dataBytes, 4);
  for (std::int16_t sample : interleaved) AppendLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
  return out;
}

}  // namespace engine
