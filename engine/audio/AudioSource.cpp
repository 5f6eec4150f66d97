/*
 * Turns play, pause and stop requests into voices on the current audio system, and judges from the
 * unscaled clock when a sound has run out. Play keeps the voice together with its start time,
 * length and looping flag; PlayedSeconds takes off the paused time, and HasSound joins that with
 * the system's ownership check. Pausing, resuming and volume changes pass through HasSound first,
 * so a finished or replaced sound is left alone. What is carried out is then written to the
 * system's record by Note.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
float ClampedVolume(float volume) {
  if (!(volume > 0.0f)) return 0.0f;  // NaN too: a bad fade value must not reach the mixer
  return volume < 1.0f ? volume : 1.0f;
}
}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // Stops before the swap, because the STOP entry takes its clip name from clip_ and has to name
  // the old clip.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  const float heardBefore = HeardVolume();
  volume_ = ClampedVolume(volume);
  ApplyHeardVolume(heardBefore);
}

void AudioSource::SetMuted(bool muted) {
  const float heardBefore = HeardVolume();
  muted_ = muted;
  ApplyHeardVolume(heardBefore);
}

void AudioSource::ApplyHeardVolume(float heardBefore) {
  // Compares what is heard, so a new volume set while muted is neither sent nor recorded. HasSound
  // also proves that a current system exists, which the dereference below relies on.
  if (HeardVolume() == heardBefore || !HasSound()) return;
  AudioSystem& system = *AudioSystem::Current();
  system.SetVoiceVolume(voice_, HeardVolume());
  Note(system, AudioEvent::VOLUME);
}

void AudioSource::Play() {
  AudioSystem* system = AudioSystem::Current();
  if (clip_ == nullptr || system == nullptr || !IsActiveAndEnabled()) {
    const char* reason = clip_ == nullptr    ? "it has no clip"
                         : system == nullptr ? "there is no audio system"
                                             : "it is inactive";
    Log::Warning("The sound on \"" + Object().Name() + "\" did not play: " + reason);
    return;
  }
  // A restart halts the old voice without going through Stop, so the record shows a second PLAY
  // and no STOP between.
  if (system->Owns(voice_)) system->StopVoice(voice_);
  voice_ = system->PlayVoice(*clip_, HeardVolume(), loop_, musicChannel_);
  // Looping and length are copied at the start, so a later SetLoop cannot change when this sound
  // ends.
  voiceLoops_ = loop_;
  voiceLength_ = clip_->LengthSeconds();
  startedAt_ = Time::UnscaledSinceStart();
  pausedSeconds_ = 0;
  paused_ = false;
  Note(*system, AudioEvent::PLAY);
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  AudioSystem& system = *AudioSystem::Current();
  system.PauseVoice(voice_);
  paused_ = true;
  pausedAt_ = Time::UnscaledSinceStart();
  Note(system, AudioEvent::PAUSE);
}

void AudioSource::UnPause() {
  if (!IsPaused()) return;
  AudioSystem& system = *AudioSystem::Current();
  system.ResumeVoice(voice_);
  // Started at 10, paused at 12 and resumed at 15, this adds 3; at 16 the played time is 16 - 10 -
  // 3 = 3 seconds.
  pausedSeconds_ += Time::UnscaledSinceStart() - pausedAt_;
  paused_ = false;
  Note(system, AudioEvent::UNPAUSE);
}

void AudioSource::Stop() {
  // Read before the voice is cleared: a clip that already ran out has its voice released but gets
  // no STOP entry.
  const bool hadSound = HasSound();
  if (AudioSystem* system = AudioSystem::Current(); system != nullptr && system->Owns(voice_)) {
    system->StopVoice(voice_);
    if (hadSound) Note(*system, AudioEvent::STOP);
  }
  voice_ = {};
  paused_ = false;
}

bool AudioSource::IsPlaying() const { return !paused_ && HasSound(); }

void AudioSource::OnDisabled() { Stop(); }

bool AudioSource::HasSound() const {
  const AudioSystem* system = AudioSystem::Current();
  if (system == nullptr || !system->Owns(voice_)) return false;
  return voiceLoops_ || PlayedSeconds() < voiceLength_;
}

double AudioSource::PlayedSeconds() const {
  // While paused, time stands still at pausedAt_, so waiting does not use up the clip.
  const double until = paused_ ? pausedAt_ : Time::UnscaledSinceStart();
  return until - startedAt_ - pausedSeconds_;
}

void AudioSource::Note(AudioSystem& system, AudioEvent event) const {
  system.AddToRecord({Object().Name(), clip_ ? clip_->Name() : std::string(), HeardVolume(),
                      Time::UnscaledSinceStart(), event});
}

}  // namespace engine
