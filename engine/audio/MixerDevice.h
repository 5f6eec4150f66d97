#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioVoice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// The open sound device: the mixer's music stream for the one song at a time, and a pool of channels for
// effects that overlap. Every effect is placed on a channel chosen here; the song's voice carries the music
// channel's number, which no effect is ever given.
// Only one can be open in the process, because the mixer underneath is process-wide.
class MixerDevice {
 public:
  static constexpr int FREQUENCY = 48000;
  static constexpr int OUTPUT_CHANNELS = 2;
  static constexpr int EFFECT_CHANNELS = 32;
  static constexpr int MUSIC_CHANNEL = 0;

  // Null, with the reason in `failure`, when the device cannot be opened.
  static std::unique_ptr<MixerDevice> Open(std::string& failure);
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;
  ~MixerDevice();

  long Serial() const { return serial_; }

  // The channel the sound started on under `ticket`, or -1 when it could not start. When every effect
  // channel is busy the oldest effect gives way.
  int Play(Mix_Chunk& chunk, float volume, bool loop, std::uint64_t ticket);
  // The song streamed under `ticket`, ending the one before; MUSIC_CHANNEL, or -1 when it could not start.
  int PlayMusic(Mix_Music& music, float volume, bool loop, std::uint64_t ticket);
  bool Owns(const AudioVoice& voice) const;
  void SetVolume(const AudioVoice& voice, float volume);
  void Pause(const AudioVoice& voice);
  void Resume(const AudioVoice& voice);
  void Halt(const AudioVoice& voice);

 private:
  MixerDevice();
  int FreeEffectChannel() const;

  long serial_;
  std::vector<std::uint64_t> channelTickets_;
};

}  // namespace engine
