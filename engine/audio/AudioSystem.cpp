/*
 * Gives each started sound a numbered voice and decides later whether that voice still counts,
 * with or without an open device. PlayVoice tries to start the sound on the mixer device and
 * leaves the channel at -1 when nothing sounds it. The volume, pause, resume and stop calls reach
 * the device only for a voice that is still owned and has a channel. Recording is separate: the
 * caller adds its own entries.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
AudioSystem*& CurrentSystem() {
  static AudioSystem* current = nullptr;
  return current;
}

long NextSystemSerial() {
  static long serial = 0;
  return ++serial;
}
}  // namespace

AudioSystem::AudioSystem(Mode requested) : serial_(NextSystemSerial()), mode_(requested) {
  if (requested == Mode::DEVICE) {
    std::string failure;
    device_ = MixerDevice::Open(failure);
    if (!device_) {
      mode_ = Mode::SILENT;
      Log::Warning("Audio is off: the sound device cannot be opened (" + failure + ")");
    }
  }
  CurrentSystem() = this;
}

AudioSystem::~AudioSystem() {
  // A newer system may have become current in the meantime, and it has to stay so when this one
  // goes.
  if (CurrentSystem() == this) CurrentSystem() = nullptr;
}

AudioSystem* AudioSystem::Current() { return CurrentSystem(); }

void AudioSystem::SetCurrent(AudioSystem* system) { CurrentSystem() = system; }

bool AudioSystem::OnDevice(const AudioVoice& voice) const { return device_ && voice.channel >= 0; }

AudioVoice AudioSystem::PlayVoice(AudioClip& clip, float volume, bool loop, bool music) {
  AudioVoice voice{serial_, -1, nextTicket_++, music};
  if (device_ && music) {
    if (Mix_Music* stream = clip.MixerMusic(device_->Serial())) {
      voice.channel = device_->PlayMusic(*stream, volume, loop, voice.ticket);
    }
  } else if (device_) {
    if (Mix_Chunk* chunk = clip.MixerChunk(device_->Serial())) {
      voice.channel = device_->Play(*chunk, volume, loop, voice.ticket);
    }
  }
  // Set even when the device could not start the song, so the older song's voice loses ownership
  // in every mode.
  if (music) musicTicket_ = voice.ticket;
  return voice;
}

bool AudioSystem::Owns(const AudioVoice& voice) const {
  // Serials and tickets both count from 1, so a default voice, with 0 in each, is never owned.
  if (voice.systemSerial != serial_ || voice.ticket == 0) return false;
  if (voice.music && voice.ticket != musicTicket_) return false;
  // Without a channel there is nothing to ask the device, and the serial and tickets alone decide.
  return !OnDevice(voice) || device_->Owns(voice);
}

void AudioSystem::SetVoiceVolume(const AudioVoice& voice, float volume) {
  if (Owns(voice) && OnDevice(voice)) device_->SetVolume(voice, volume);
}

void AudioSystem::PauseVoice(const AudioVoice& voice) {
  if (Owns(voice) && OnDevice(voice)) device_->Pause(voice);
}

void AudioSystem::ResumeVoice(const AudioVoice& voice) {
  if (Owns(voice) && OnDevice(voice)) device_->Resume(voice);
}

void AudioSystem::StopVoice(const AudioVoice& voice) {
  if (Owns(voice) && OnDevice(voice)) device_->Halt(voice);
}

void AudioSystem::AddToRecord(AudioRecordEntry entry) {
  if (record_.size() >= MAX_RECORD_ENTRIES) {
    // Dropping 2048 entries in one go keeps the shifting of the remaining ones rare, instead of
    // paying for it at every addition.
    record_.erase(record_.begin(), record_.begin() + MAX_RECORD_ENTRIES / 2);
  }
  record_.push_back(std::move(entry));
}

}  // namespace engine
