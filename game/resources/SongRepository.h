#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/settings/SharedState.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// The background music: one of two songs on the audio source of its own object, faded in and out. The
// source and the music switch are static, so only one repository may exist; it takes the source at
// creation, adding one if the object has none.
class SongRepository : public engine::Component {
 public:
  static constexpr float MAX_VOLUME = 0.5f;
  static constexpr float FADE_SECONDS = 0.8f;

  // Set by the scene.
  std::shared_ptr<engine::AudioClip> song1;
  std::shared_ptr<engine::AudioClip> song2;

  // Starts the song from its beginning and fades from the present volume up to CurrentVolume.
  void PlaySong1();
  void PlaySong2();
  // Fade to silence, and only then stop (or pause).
  void Stop();
  void Pause();
  // At once; a running fade is brought to its end first, so that it cannot undo the change.
  void SetVolume(float newVolume);

  // The user's switch: the volume every fade-in aims at, MAX_VOLUME or 0, applied to the source at once.
  static void SetEnable(bool enabled);
  static float CurrentVolume() { return SharedState::Current().backgroundMusic ? MAX_VOLUME : 0.0f; }
  // Null while no repository exists.
  static engine::AudioSource* GetAudioSource() { return audioSource; }

  // Forgets the source and the instance, so that a test starts without another's leftovers. Destroying
  // the repository forgets the source too. The switch is shared state (SharedState::Reset).
  static void Reset();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& song);
  // Ends any fade first: two fades would fight over the volume, and the completion of a fade-out left
  // running would stop the song that replaced it.
  void Fade(float targetVolume, std::function<void()> onComplete);
  // A running fade jumps to its end, its completion included, so that the volume set next stays.
  static void FinishFade();

  inline static engine::AudioSource* audioSource = nullptr;
};

}  // namespace game
