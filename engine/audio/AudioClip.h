#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// A sound: its encoded bytes, its length and, once a device plays it, either the decoded samples (an effect,
// short and started often) or a stream over the encoded bytes (a song, decoded bit by bit as it plays, so a
// song of minutes never lies decoded in memory nor costs its whole decoding when it starts). Clips from disk
// are shared per file, so sixteen sources of one effect hold one copy.
class AudioClip {
 public:
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  // A sound in the data folder named without its extension ("Sounds/Flip"); ".ogg" is tried before
  // ".wav". Empty, with a warning naming the path, when nothing readable is there.
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
  // The same for a file named in full.
  static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);
  // A WAV or OGG Vorbis image already in memory; empty, with a warning, when it cannot be read.
  static std::shared_ptr<AudioClip> FromEncoded(std::string name, std::vector<unsigned char> bytes);
  // 16-bit samples, interleaved by channel; throws std::invalid_argument on a malformed buffer.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const std::int16_t> interleaved,
                                                int sampleRate, int channels);

  const std::string& Name() const { return name_; }
  double LengthSeconds() const { return lengthSeconds_; }

  // The samples decoded for the device with this serial, made on first use; null if they cannot be decoded.
  Mix_Chunk* MixerChunk(long deviceSerial);
  // The stream over the encoded bytes for the device with this serial, made on first use; null if the bytes
  // cannot be streamed.
  Mix_Music* MixerMusic(long deviceSerial);

 private:
  AudioClip(std::string name, std::vector<unsigned char> bytes, double lengthSeconds);
  // `origin` names where the bytes came from in the warning about unreadable ones.
  static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<unsigned char> bytes,
                                              const std::string& origin);
  void FreeChunk();
  void FreeMusic();
  void WarnUndecodable();

  std::string name_;
  std::vector<unsigned char> bytes_;
  double lengthSeconds_;
  Mix_Chunk* chunk_ = nullptr;
  long chunkDeviceSerial_ = 0;
  Mix_Music* music_ = nullptr;
  long musicDeviceSerial_ = 0;
  bool decodeFailed_ = false;
};

}  // namespace engine
