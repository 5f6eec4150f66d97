/*
 * Encodes the whole sound in memory and touches the disk only once that has succeeded. Samples
 * pass through libvorbis as blocks, come out as packets, are gathered into Ogg pages and end up in
 * one byte vector. Write then puts the vector into a temporary file and renames it. An encoder
 * object serves a single sound, since encoding ends its stream and gives its bytes away.
 */
#include "tools/assetgen/sound/OggVorbisWriter.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "tools/assetgen/AssetError.h"

namespace assetgen::sound {

namespace {

constexpr int FRAMES_PER_WRITE = 4096;

// FNV-1a of the file name: streams get different serials, which players expect of files that may
// be chained, and the serial stays the same from build to build.
int SerialFor(const std::filesystem::path& file) {
  // Only the file name is hashed, so equal names in different folders share a serial. The mask
  // clears the top bit and keeps the result from being negative.
  std::uint32_t hash = 2166136261u;
  for (const char c : file.filename().string()) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<int>(hash & 0x7fffffffu);
}

// Owns the encoder's states so that every exit, thrown or not, releases them in reverse order.
class VorbisEncoder {
 public:
  VorbisEncoder(const SoundBuffer& sound, float quality, int serial, const std::filesystem::path& file) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, sound.Channels(), SoundBuffer::SAMPLE_RATE, quality) != 0) {
      // A constructor that throws gets no destructor call, so the one state set up so far is
      // cleared by hand.
      vorbis_info_clear(&info_);
      throw AssetError("cannot set up the encoder for " + file.string());
    }
    vorbis_comment_init(&comment_);
    // The analysis state keeps a pointer to info_, and the block one to dsp_. This fixes the order
    // of these calls and rules out copying the object.
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, serial);
  }

  ~VorbisEncoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;

  std::vector<unsigned char> Encode(const SoundBuffer& sound) {
    WriteHeaders();
    // A sound of 10000 frames goes in as 4096, 4096 and 1808. An empty one skips the loop and
    // gives just the headers and the end of the stream.
    for (std::size_t start = 0; start < sound.Frames(); start += FRAMES_PER_WRITE) {
      const int count = static_cast<int>(std::min<std::size_t>(FRAMES_PER_WRITE, sound.Frames() - start));
      float** buffer = vorbis_analysis_buffer(&dsp_, count);
      for (int channel = 0; channel < sound.Channels(); ++channel) {
        std::memcpy(buffer[channel], sound.Channel(channel).data() + start, sizeof(float) * count);
      }
      vorbis_analysis_wrote(&dsp_, count);
      DrainBlocks();
    }
    // Zero frames marks the end of the stream and flushes the last, partial block.
    vorbis_analysis_wrote(&dsp_, 0);
    DrainBlocks();
    return std::move(bytes_);
  }

 private:
  void WriteHeaders() {
    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // Audio must start on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) Append(page);
  }

  void DrainBlocks() {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      // The packet argument is null because packets are collected through the bitrate calls that
      // follow.
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) Append(page);
      }
    }
    // Flushing earlier would cut pages short, so it waits until the last packet has gone in.
    if (ogg_stream_eos(&stream_) != 0) {
      ogg_page page;
      while (ogg_stream_flush(&stream_, &page) != 0) Append(page);
    }
  }

  // A page points into memory the stream will reuse, so its bytes are copied before the next call.
  void Append(const ogg_page& page) {
    bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
    bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::vector<unsigned char> bytes_;
};

[[noreturn]] void FailWriting(const std::filesystem::path& file, const std::filesystem::path& temporary,
                              const std::string& reason) {
  // With an error code, a failed removal does not throw and so cannot hide the real reason.
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  throw AssetError("cannot write " + file.string() + ": " + reason);
}

}  // namespace

void OggVorbisWriter::Write(const SoundBuffer& sound, const std::filesystem::path& file, float quality) {
  // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
  if (!(quality >= -0.1f && quality <= 1.0f)) {
    throw AssetError("cannot encode " + file.string() + " at quality " + std::to_string(quality));
  }
  const std::vector<unsigned char> bytes = VorbisEncoder(sound, quality, SerialFor(file), file).Encode(sound);
  std::filesystem::path temporary = file;
  temporary += ".tmp";

  std::FILE* stream = std::fopen(temporary.c_str(), "wb");
  if (stream == nullptr) throw AssetError("cannot write " + file.string() + ": " + std::strerror(errno));
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
  // Closing may overwrite errno, so the write's error is saved first. The close has its own check
  // because buffered data can fail to reach the disk only then.
  const int writeError = errno;
  const bool closed = std::fclose(stream) == 0;
  if (!written) FailWriting(file, temporary, std::strerror(writeError));
  if (!closed) FailWriting(file, temporary, std::strerror(errno));

  std::error_code renameError;
  std::filesystem::rename(temporary, file, renameError);
  if (renameError) FailWriting(file, temporary, renameError.message());
}

}  // namespace assetgen::sound
