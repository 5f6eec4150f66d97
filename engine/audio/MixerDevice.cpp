/*
 * Drives SDL_mixer for the whole process: a song goes to the music stream, effects go to channels
 * 1 to 32. channelTickets_ holds the ticket last started in each slot, with slot 0 standing for
 * the song, and a voice may control its channel only while its ticket matches. A start clears the
 * slot first and writes the new ticket only after success. A sound that simply runs out keeps its
 * ticket until the slot is used again, so owning a channel does not mean that it is still audible.
 */
#include "engine/audio/MixerDevice.h"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

namespace {
constexpr int SAMPLES_PER_BUFFER = 1024;

bool& DeviceOpen() {
  static bool open = false;
  return open;
}

long NextDeviceSerial() {
  static long serial = 0;
  return ++serial;
}

// Expects 0 to 1, since the mixer takes a negative volume as a query and changes nothing. On its
// scale of 128 steps, 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open(std::string& failure) {
  if (DeviceOpen()) {
    failure = "another audio system holds the device";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, SAMPLES_PER_BUFFER) != 0) {
    failure = Mix_GetError();
    // Balances the successful init above, so a failed open does not leave the audio subsystem
    // running.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  DeviceOpen() = true;
  return std::unique_ptr<MixerDevice>(new MixerDevice());
}

MixerDevice::MixerDevice() : serial_(NextDeviceSerial()) {
  // Mixer channel 0 is allocated but given to no effect, because its number marks the music stream
  // in a voice: 33 channels serve 32 effects.
  const int total = EFFECT_CHANNELS + 1;
  Mix_AllocateChannels(total);
  channelTickets_.assign(static_cast<std::size_t>(total), 0);
}

MixerDevice::~MixerDevice() {
  // Playback ends before the device closes, and the open flag falls last, so that Open succeeds
  // again only after the teardown.
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  DeviceOpen() = false;
}

// Tickets grow with every start, so the smallest one marks the oldest effect; the mixer's own start times
// are in whole milliseconds and cannot order sounds started in the same frame.
int MixerDevice::FreeEffectChannel() const {
  int oldest = -1;
  for (int channel = MUSIC_CHANNEL + 1; channel <= EFFECT_CHANNELS; ++channel) {
    // The mixer counts a paused channel as playing, so a paused effect is not passed over as free,
    // though it can still give way as the oldest.
    if (Mix_Playing(channel) == 0) return channel;
    if (oldest < 0 || channelTickets_[static_cast<std::size_t>(channel)] <
                          channelTickets_[static_cast<std::size_t>(oldest)]) {
      oldest = channel;
    }
  }
  return oldest;
}

int MixerDevice::Play(Mix_Chunk& chunk, float volume, bool loop, std::uint64_t ticket) {
  const int channel = FreeEffectChannel();
  Mix_HaltChannel(channel);
  // Cleared before the start is tried, so the displaced effect's voice loses the channel even if
  // the new sound fails.
  channelTickets_[static_cast<std::size_t>(channel)] = 0;
  // The volume goes on before the sound, so its first buffer is not mixed at the channel's old level.
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, &chunk, loop ? -1 : 0) < 0) return -1;
  channelTickets_[static_cast<std::size_t>(channel)] = ticket;
  return channel;
}

int MixerDevice::PlayMusic(Mix_Music& music, float volume, bool loop, std::uint64_t ticket) {
  Mix_HaltMusic();
  channelTickets_[MUSIC_CHANNEL] = 0;
  Mix_VolumeMusic(MixerVolume(volume));
  // The mixer plays a song once for 0 or 1 loops, and endlessly for -1.
  if (Mix_PlayMusic(&music, loop ? -1 : 1) != 0) return -1;
  channelTickets_[MUSIC_CHANNEL] = ticket;
  return MUSIC_CHANNEL;
}

// A cleared slot holds 0, which matches no started voice because AudioSystem counts its tickets
// from 1.
bool MixerDevice::Owns(const AudioVoice& voice) const {
  return voice.channel >= 0 && static_cast<std::size_t>(voice.channel) < channelTickets_.size() &&
         channelTickets_[static_cast<std::size_t>(voice.channel)] == voice.ticket;
}

void MixerDevice::SetVolume(const AudioVoice& voice, float volume) {
  if (!Owns(voice)) return;
  // The music stream has its own mixer calls; Mix_Volume with number 0 would set the unused effect
  // channel and leave the song as it was.
  if (voice.channel == MUSIC_CHANNEL) {
    Mix_VolumeMusic(MixerVolume(volume));
  } else {
    Mix_Volume(voice.channel, MixerVolume(volume));
  }
}

void MixerDevice::Pause(const AudioVoice& voice) {
  if (!Owns(voice)) return;
  if (voice.channel == MUSIC_CHANNEL) {
    Mix_PauseMusic();
  } else {
    Mix_Pause(voice.channel);
  }
}

void MixerDevice::Resume(const AudioVoice& voice) {
  if (!Owns(voice)) return;
  if (voice.channel == MUSIC_CHANNEL) {
    Mix_ResumeMusic();
  } else {
    Mix_Resume(voice.channel);
  }
}

void MixerDevice::Halt(const AudioVoice& voice) {
  if (!Owns(voice)) return;
  if (voice.channel == MUSIC_CHANNEL) {
    Mix_HaltMusic();
  } else {
    Mix_HaltChannel(voice.channel);
  }
  // Without this the ticket would go on matching, and the halted voice would still count as owned.
  channelTickets_[static_cast<std::size_t>(voice.channel)] = 0;
}

}  // namespace engine
