#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioRecordEntry.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioClip;
class MixerDevice;

// The process-wide sound output, owned by the runtime. Whatever the mode, every request is written to the
// record, so what played can be checked without hearing it.
class AudioSystem {
 public:
  enum class Mode {
    DEVICE,    // the sound device is open
    SILENT,    // the device was asked for and could not be opened; the game goes on without sound
    HEADLESS,  // never opens a device
  };
  // A long session must not grow the record without bound: past this the oldest half is dropped.
  static constexpr std::size_t MAX_RECORD_ENTRIES = 4096;

  // Creating a system makes it current. Asking for DEVICE falls back to SILENT, with one line in the log,
  // when the device cannot be opened.
  explicit AudioSystem(Mode requested = Mode::DEVICE);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  ~AudioSystem();

  // Null when no system exists; sources then stay quiet.
  static AudioSystem* Current();
  static void SetCurrent(AudioSystem* system);

  Mode GetMode() const { return mode_; }

  // The voice keeps playing on in the model even where no device sounds it (silent, headless, or a clip
  // that cannot be decoded), so its source can still tell when it ends.
  AudioVoice PlayVoice(AudioClip& clip, float volume, bool loop, bool music);
  // False once the voice was stopped, taken over by a newer sound, or belongs to another system.
  bool Owns(const AudioVoice& voice) const;
  void SetVoiceVolume(const AudioVoice& voice, float volume);
  void PauseVoice(const AudioVoice& voice);
  void ResumeVoice(const AudioVoice& voice);
  void StopVoice(const AudioVoice& voice);

  void AddToRecord(AudioRecordEntry entry);
  const std::vector<AudioRecordEntry>& Record() const { return record_; }
  void ClearRecord() { record_.clear(); }

 private:
  bool OnDevice(const AudioVoice& voice) const;

  long serial_;
  Mode mode_;
  std::unique_ptr<MixerDevice> device_;
  std::uint64_t nextTicket_ = 1;
  // The one song allowed at a time, in every mode: a newer one on the music channel ends the older.
  std::uint64_t musicTicket_ = 0;
  std::vector<AudioRecordEntry> record_;
};

}  // namespace engine
