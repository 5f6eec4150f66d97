/*
 * Measures how long a sound lasts from its encoded bytes, choosing the method by the leading tags
 * rather than by a file name. A WAV is decoded by SDL and its decoded size divided by the bytes
 * played per second. An Ogg Vorbis stream is not decoded: its pages are walked from header to
 * header, and the last sample number is divided by the rate. Anything unreadable gives an empty
 * result instead of an error.
 */
#include "engine/audio/AudioFileLength.h"

#include <climits>
#include <cstdint>
#include <cstring>

#include <SDL.h>

namespace engine {

namespace {
constexpr std::size_t OGG_PAGE_HEADER_BYTES = 27;
constexpr std::size_t VORBIS_ID_HEADER_BYTES = 16;  // packet type, "vorbis", version, channels, rate
// All bits set marks a page on which no packet ends, so it has no sample number to offer.
constexpr std::uint64_t GRANULE_UNSET = ~std::uint64_t{0};

// Starts from the last byte, the most significant: 0x44 0xAC gives 0xAC44, which is 44100. The
// caller must have checked that the bytes are there.
std::uint64_t ReadLittleEndian(std::span<const unsigned char> bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

bool StartsWith(std::span<const unsigned char> bytes, std::size_t at, const char* tag) {
  const std::size_t length = std::strlen(tag);
  // The length test comes first, so memcmp never reads past the end of short input.
  return at + length <= bytes.size() && std::memcmp(bytes.data() + at, tag, length) == 0;
}

struct OggPage {
  std::uint64_t granule;
  std::uint32_t serial;
  std::size_t bodyStart;
  std::size_t bodyEnd;
};

// Empty when no whole page starts at `at`; a truncated tail simply ends the stream.
std::optional<OggPage> ReadOggPage(std::span<const unsigned char> bytes, std::size_t at) {
  if (at + OGG_PAGE_HEADER_BYTES > bytes.size() || !StartsWith(bytes, at, "OggS")) return std::nullopt;
  // The byte at offset 26 counts the entries of the size table that follows the fixed header; the
  // body starts after that table.
  const std::size_t segmentCount = bytes[at + 26];
  const std::size_t bodyStart = at + OGG_PAGE_HEADER_BYTES + segmentCount;
  if (bodyStart > bytes.size()) return std::nullopt;
  std::size_t bodySize = 0;
  // The body is as long as the table's entries together. With one entry of 30 in a page at 0, it
  // runs from 28 to 58.
  for (std::size_t i = 0; i < segmentCount; ++i) bodySize += bytes[at + OGG_PAGE_HEADER_BYTES + i];
  if (bodyStart + bodySize > bytes.size()) return std::nullopt;
  return OggPage{ReadLittleEndian(bytes, at + 6, 8),
                 static_cast<std::uint32_t>(ReadLittleEndian(bytes, at + 14, 4)), bodyStart,
                 bodyStart + bodySize};
}
}  // namespace

std::optional<double> AudioFileLength::Seconds(std::span<const unsigned char> bytes) {
  // The four bytes between the two tags hold a size, which is not looked at here.
  if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) return OfWav(bytes);
  if (StartsWith(bytes, 0, "OggS")) return OfOggVorbis(bytes);
  return std::nullopt;
}

std::optional<double> AudioFileLength::OfWav(std::span<const unsigned char> bytes) {
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  SDL_AudioSpec decoded;
  Uint8* samples = nullptr;
  Uint32 byteCount = 0;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (SDL_LoadWAV_RW(source, 1, &decoded, &samples, &byteCount) == nullptr) return std::nullopt;
  // Only the byte count is needed from here on, so the samples are released at once.
  SDL_FreeWAV(samples);
  // Uses the format SDL decoded to, matching byteCount. For 16-bit stereo at 44100 Hz this is 2 *
  // 2 * 44100 = 176400, so 352800 bytes last 2 seconds.
  const double bytesPerSecond =
      static_cast<double>(SDL_AUDIO_BITSIZE(decoded.format) / 8) * decoded.channels * decoded.freq;
  if (bytesPerSecond <= 0) return std::nullopt;
  return byteCount / bytesPerSecond;
}

// The last page of the stream carries the number of the last sample; the identification header on the first
// page gives the rate. That is exact for Vorbis, which has no pre-skip.
std::optional<double> AudioFileLength::OfOggVorbis(std::span<const unsigned char> bytes) {
  const std::optional<OggPage> first = ReadOggPage(bytes, 0);
  // A body of at least 16 bytes keeps the reads below in range, the furthest being the rate at
  // offsets 12 to 15.
  if (!first || first->bodyEnd - first->bodyStart < VORBIS_ID_HEADER_BYTES) return std::nullopt;
  if (bytes[first->bodyStart] != 0x01 || !StartsWith(bytes, first->bodyStart + 1, "vorbis"))
    return std::nullopt;
  const std::uint64_t rate = ReadLittleEndian(bytes, first->bodyStart + 12, 4);
  if (rate == 0) return std::nullopt;

  std::uint64_t lastGranule = GRANULE_UNSET;
  // Each page ends at least 27 bytes past its start, so the walk moves on and must finish. Pages
  // of other streams in the same file and pages without a sample number are passed over.
  for (std::optional<OggPage> page = first; page; page = ReadOggPage(bytes, page->bodyEnd)) {
    if (page->serial == first->serial && page->granule != GRANULE_UNSET) lastGranule = page->granule;
  }
  // Up to 2^53 a double holds every whole number exactly; a larger count is refused, as is a
  // stream that never gave one.
  if (lastGranule == GRANULE_UNSET || lastGranule > (std::uint64_t{1} << 53)) return std::nullopt;
  // A last sample number of 132300 at 44100 Hz gives 3 seconds.
  return static_cast<double>(lastGranule) / static_cast<double>(rate);
}

}  // namespace engine
