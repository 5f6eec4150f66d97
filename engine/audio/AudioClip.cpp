/*
 * Turns files, encoded bytes or raw samples into clips that hold encoded bytes, and makes the
 * mixer's objects from those bytes on demand. Load finds a file and hands it to LoadFile, which
 * returns a clip still alive for that path or reads the file and passes it to FromBytes, where the
 * length is measured. The chunk and the music stream are made separately, each remembered with the
 * serial of its device and remade when another serial asks. They share one failure flag, so a
 * failed decode of either stops later attempts at both.
 */
#include "engine/audio/AudioClip.h"

#include <climits>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include <SDL_mixer.h>

#include "engine/audio/AudioFileLength.h"
#include "engine/audio/WavEncoder.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// Built by appending: g++ 12 warns falsely about overlapping copies in the chained operator+ form.
std::string Quoted(const std::string& text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.push_back('"');
  quoted.append(text);
  quoted.push_back('"');
  return quoted;
}

// Weak, so a clip nobody plays any more is freed; the next load of its path reads the file again.
std::map<std::filesystem::path, std::weak_ptr<AudioClip>>& LoadedClips() {
  static std::map<std::filesystem::path, std::weak_ptr<AudioClip>> clips;
  return clips;
}

std::optional<std::vector<unsigned char>> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reaching the end of the file is the normal way out of the copy; only a real read error sets
  // bad().
  if (in.bad()) return std::nullopt;
  return bytes;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<unsigned char> bytes, double lengthSeconds)
    : name_(std::move(name)), bytes_(std::move(bytes)), lengthSeconds_(lengthSeconds) {}

AudioClip::~AudioClip() {
  FreeMusic();
  FreeChunk();
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
  const std::filesystem::path file = Resources::Find(resourcePath, {".ogg", ".wav"});
  if (file.empty()) {
    Log::Warning("No sound \"" + std::string(resourcePath) + "\" in " + Resources::DataFolder().string() +
                 " (looked for .ogg and .wav)");
    return nullptr;
  }
  return LoadFile(file);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
  std::error_code error;
  // Different spellings of one file must give one key, so "Sounds/../Sounds/Flip.ogg" and
  // "Sounds/Flip.ogg" share a clip. When the file system cannot resolve the path, the fallback
  // tidies its text alone.
  std::filesystem::path key = std::filesystem::weakly_canonical(file, error);
  if (error) key = file.lexically_normal();

  auto& clips = LoadedClips();
  if (auto found = clips.find(key); found != clips.end()) {
    // An entry can outlive its clip; lock() then gives null and the file is read again below.
    if (std::shared_ptr<AudioClip> shared = found->second.lock()) return shared;
  }
  std::optional<std::vector<unsigned char>> bytes = ReadWholeFile(file);
  if (!bytes) {
    Log::Warning("No readable sound file at \"" + file.string() + "\"");
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip = FromBytes(file.stem().string(), std::move(*bytes), Quoted(file.string()));
  // A failed load leaves no entry, so the next request tries the file afresh.
  if (!clip) return nullptr;
  // Entries of freed clips are swept out whenever a new clip is stored, which keeps the map from
  // growing with every path ever loaded.
  std::erase_if(clips, [](const auto& entry) { return entry.second.expired(); });
  clips[key] = clip;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromEncoded(std::string name, std::vector<unsigned char> bytes) {
  // Copied before the name is moved into the call, since the warning still needs it.
  const std::string origin = Quoted(name);
  return FromBytes(std::move(name), std::move(bytes), origin);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<unsigned char> bytes,
                                                const std::string& origin) {
  const std::optional<double> length = AudioFileLength::Seconds(bytes);
  if (!length) {
    Log::Warning("The sound " + origin + " is neither a readable WAV nor an OGG Vorbis file");
    return nullptr;
  }
  // The constructor is private, which std::make_shared cannot reach, hence the plain new.
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(bytes), *length));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const std::int16_t> interleaved,
                                                  int sampleRate, int channels) {
  std::vector<unsigned char> wav = WavEncoder::Encode(interleaved, sampleRate, channels);
  // Counts samples per channel, then divides by the rate: 88200 interleaved values in 2 channels
  // at 44100 Hz are 44100 per channel, or 1 second.
  const double length =
      static_cast<double>(interleaved.size() / static_cast<std::size_t>(channels)) / sampleRate;
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(wav), length));
}

// Calls with an unchanged serial return the same chunk without decoding again. The clip keeps
// ownership, and a call with another serial frees the earlier chunk, so callers must not hold on
// to it across a device change.
Mix_Chunk* AudioClip::MixerChunk(long deviceSerial) {
  if (chunk_ != nullptr && chunkDeviceSerial_ == deviceSerial) return chunk_;
  FreeChunk();
  // SDL takes the size as an int, so a larger clip is turned away before the cast could spoil the
  // number.
  if (decodeFailed_ || bytes_.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
  // The final 1 has the mixer close the SDL_RWops itself, on failure too. The bytes under it still
  // belong to the clip.
  chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1);
  if (chunk_ == nullptr) {
    WarnUndecodable();
    return nullptr;
  }
  chunkDeviceSerial_ = deviceSerial;
  return chunk_;
}

Mix_Music* AudioClip::MixerMusic(long deviceSerial) {
  if (music_ != nullptr && musicDeviceSerial_ == deviceSerial) return music_;
  // Reached with no stream or with one made for another serial; the old one goes before its
  // pointer is overwritten.
  FreeMusic();
  if (decodeFailed_ || bytes_.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
  // The stream reads the clip's own bytes while it plays; they live as long as the clip, which frees the
  // stream (halting it) before them.
  music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1);
  if (music_ == nullptr) {
    WarnUndecodable();
    return nullptr;
  }
  musicDeviceSerial_ = deviceSerial;
  return music_;
}

void AudioClip::WarnUndecodable() {
  // One line per clip: a sound that cannot be decoded stays silent rather than failing at every play.
  decodeFailed_ = true;
  // Mix_GetError holds the latest error only, so this has to run straight after the failed load.
  Log::Warning("The sound \"" + name_ + "\" cannot be decoded: " + Mix_GetError());
}

// Clearing the pointer makes repeated calls harmless: MixerMusic calls this before every new load
// and the destructor calls it once more.
void AudioClip::FreeMusic() {
  if (music_ != nullptr) Mix_FreeMusic(music_);
  music_ = nullptr;
  musicDeviceSerial_ = 0;
}

void AudioClip::FreeChunk() {
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
  chunkDeviceSerial_ = 0;
}

}  // namespace engine
