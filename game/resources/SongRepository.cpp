#include "game/resources/SongRepository.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "game/resources/SoleInstance.h"

namespace game {

void SongRepository::PlaySong1() { Play(song1); }

void SongRepository::PlaySong2() { Play(song2); }

void SongRepository::Play(const std::shared_ptr<engine::AudioClip>& song) {
  audioSource->SetClip(song);
  // A song that could not be loaded said so once, at loading; it stays silent without a line per match.
  if (song == nullptr) return;
  audioSource->Play();
  Fade(CurrentVolume(), nullptr);
}

void SongRepository::Stop() {
  Fade(0.0f, [] { audioSource->Stop(); });
}

void SongRepository::Pause() {
  Fade(0.0f, [] { audioSource->Pause(); });
}

void SongRepository::SetVolume(float newVolume) {
  FinishFade();
  audioSource->SetVolume(newVolume);
}

void SongRepository::Fade(float targetVolume, std::function<void()> onComplete) {
  engine::Tweens().Kill(audioSource);
  engine::Tweens()
      .To<float>(
          audioSource, [] { return audioSource->Volume(); },
          [](float volume) { audioSource->SetVolume(volume); }, targetVolume, FADE_SECONDS,
          Object().LifeToken())
      .OnComplete(std::move(onComplete));
}

void SongRepository::SetEnable(bool enabled) {
  SharedState::Current().backgroundMusic = enabled;
  if (audioSource == nullptr) return;
  // A fade-in left running would carry on towards the old volume: music switched off would come back,
  // music switched on would sink again.
  FinishFade();
  audioSource->SetVolume(CurrentVolume());
}

void SongRepository::FinishFade() {
  if (engine::TweenEngine::HasCurrent()) engine::Tweens().Kill(audioSource, true);
}

void SongRepository::Reset() {
  audioSource = nullptr;
  SoleInstance<SongRepository>::Release();
}

void SongRepository::OnCreated() {
  SoleInstance<SongRepository>::Claim(*this, "SongRepository");
  audioSource = Get<engine::AudioSource>();
  if (audioSource == nullptr) audioSource = &Object().AddComponent<engine::AudioSource>();
}

void SongRepository::OnDestroyed() {
  if (SoleInstance<SongRepository>::IsHeldBy(*this)) Reset();
}

}  // namespace game
