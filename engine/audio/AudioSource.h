#pragma once

#include <memory>

#include "engine/audio/AudioRecordEntry.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

// Plays one clip at a time on the current audio system. Whether it is still playing follows the clip's
// length on the unscaled clock, so a silent or headless run answers the same as a real device.
// Deactivating or destroying the object stops the sound.
class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  // Changing to another clip stops the sound of the old one.
  void SetClip(std::shared_ptr<AudioClip> clip);

  // 0..1, applied to a sound that is playing at once, so a fade can drive it frame by frame.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Muted() const { return muted_; }
  void SetMuted(bool muted);

  // Both take effect at the next Play.
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Songs go on the one reserved channel, which effects can never take; a second song there replaces the
  // first.
  bool UsesMusicChannel() const { return musicChannel_; }
  void SetUsesMusicChannel(bool music) { musicChannel_ = music; }

  // Starts the clip from its beginning, also when it is playing or paused.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // False while paused, once a clip that does not loop has run its length, and once a newer sound took
  // over its channel.
  bool IsPlaying() const;
  bool IsPaused() const { return paused_ && HasSound(); }

 protected:
  void OnDisabled() override;

 private:
  // Playing or paused, and not yet over.
  bool HasSound() const;
  double PlayedSeconds() const;
  float HeardVolume() const { return muted_ ? 0.0f : volume_; }
  void ApplyHeardVolume(float heardBefore);
  void Note(AudioSystem& system, AudioEvent event) const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool muted_ = false;
  bool loop_ = false;
  bool musicChannel_ = false;

  AudioVoice voice_;
  bool voiceLoops_ = false;
  double voiceLength_ = 0;
  double startedAt_ = 0;
  double pausedAt_ = 0;
  double pausedSeconds_ = 0;
  bool paused_ = false;
};

}  // namespace engine
