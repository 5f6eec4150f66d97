/*
 * Runs the audio system against SDL_mixer itself, mostly on SDL's dummy driver, and asks the mixer
 * what is sounding and how loud. The mode a system ends up in depends on its constructor argument
 * and on SDL_AUDIODRIVER at the time it is built, so the variable is set before the system is
 * created. The base fixture leaves that creation to each test, while the derived one opens a
 * device up front. Sources reach the system through the current one, not through a reference
 * handed to them.
 */
#include <memory>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerDevice.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/SteppedFrames.h"

namespace engine {
namespace {

using testing::ScopedEnvironment;
using testing::SineClip;

class AudioSystemTest : public ::testing::Test {
 protected:
  AudioSystemTest() {
    // The clock and the captured log are shared by the whole process, so both are reset before a
    // test uses them.
    Time::Reset();
    Log::ClearCaptured();
  }
  void Frames(int count) { testing::StepObjectFrames(scene, count); }
  // Gives the object and its clip the same name. The source is an effect until the test calls
  // SetUsesMusicChannel.
  AudioSource& MakeSource(const std::string& name, double seconds, bool loop = false) {
    auto& source = scene.CreateObject(name).AddComponent<AudioSource>();
    source.SetClip(SineClip(name, seconds));
    source.SetLoop(loop);
    return source;
  }
  // Channels the device is really sounding right now, with their mixer volumes.
  static std::vector<int> SoundingVolumes() {
    std::vector<int> volumes;
    for (int channel = 0; channel <= MixerDevice::EFFECT_CHANNELS; ++channel) {
      // Mix_Playing also reports a paused channel as playing, hence the second question. A volume
      // of -1 makes Mix_Volume return the current value without changing it.
      if (Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0) volumes.push_back(Mix_Volume(channel, -1));
    }
    return volumes;
  }

  // Outlives the audio systems, which are either locals of a test or a member of the derived
  // fixture. The sources are therefore torn down after their system has closed.
  Scene scene;
};

TEST_F(AudioSystemTest, WithoutADeviceItLogsOneLineAndStillKeepsTheRecord) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
  AudioSystem audio;
  EXPECT_EQ(audio.GetMode(), AudioSystem::Mode::SILENT);
  AudioSource& source = MakeSource("Deal", 0.31);
  source.Play();
  source.SetVolume(0.5f);
  // Without a device the clip length is still counted on the frame clock: 18 frames are 0.30 s of
  // 0.31 s, and one more ends it.
  Frames(18);
  EXPECT_TRUE(source.IsPlaying());
  Frames(1);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  source.Stop();

  // Two plays and a volume change add no further lines; the single one reports that the device
  // could not be opened.
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_NE(Log::Captured()[0].text.find("sound device cannot be opened"), std::string::npos);
  std::vector<AudioEvent> events;
  for (const AudioRecordEntry& entry : audio.Record()) events.push_back(entry.event);
  // The first PLAY has no STOP because that clip ran out by itself.
  EXPECT_EQ(events, (std::vector<AudioEvent>{AudioEvent::PLAY, AudioEvent::VOLUME, AudioEvent::PLAY,
                                             AudioEvent::STOP}));
}

TEST_F(AudioSystemTest, HeadlessNeverTouchesTheDevice) {
  // The dummy driver would open without trouble, so a closed device below is due to the mode and
  // not to a failing driver.
  ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
  AudioSystem audio(AudioSystem::Mode::HEADLESS);
  MakeSource("Deal", 1.0).Play();
  EXPECT_EQ(audio.GetMode(), AudioSystem::Mode::HEADLESS);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the sound device was opened";
  EXPECT_EQ(audio.Record().size(), 1u);
  EXPECT_TRUE(Log::Captured().empty());
}

class AudioDeviceTest : public AudioSystemTest {
 protected:
  // Must stay above audio: it has to be set before the system opens its device, and it is restored
  // only after the system has been destroyed.
  ScopedEnvironment driver{"SDL_AUDIODRIVER", "dummy"};
  // Held by pointer so that a test can close the system while the scene and its sources live on.
  std::unique_ptr<AudioSystem> audio = std::make_unique<AudioSystem>();
};

TEST_F(AudioDeviceTest, VolumeReachesThePlayingChannelAtOnce) {
  ASSERT_EQ(audio->GetMode(), AudioSystem::Mode::DEVICE);
  AudioSource& source = MakeSource("Deal", 5.0);
  source.SetVolume(0.5f);
  source.Play();
  // MIX_MAX_VOLUME is 128, so a volume of 0.5 arrives as 64 and 0.25 as 32.
  EXPECT_EQ(SoundingVolumes(), std::vector<int>{MIX_MAX_VOLUME / 2});
  source.SetVolume(0.25f);
  EXPECT_EQ(SoundingVolumes(), std::vector<int>{MIX_MAX_VOLUME / 4});
  source.SetMuted(true);
  // One entry of 0, not an empty list: a muted sound keeps its channel and goes on playing.
  EXPECT_EQ(SoundingVolumes(), std::vector<int>{0});
}

TEST_F(AudioDeviceTest, PauseAndStopReachTheDevice) {
  AudioSource& first = MakeSource("Flip", 5.0);
  first.Play();
  first.Pause();
  // Given -1, Mix_Paused and Mix_Playing return the number of channels in that state.
  EXPECT_EQ(Mix_Paused(-1), 1);
  EXPECT_TRUE(SoundingVolumes().empty());
  first.UnPause();
  EXPECT_EQ(SoundingVolumes().size(), 1u);
  first.Pause();
  first.Stop();
  // Paused channels count as playing here, so 0 means the stop reached the channel although it was
  // paused.
  EXPECT_EQ(Mix_Playing(-1), 0);

  AudioSource& second = MakeSource("Shuffle", 5.0);
  second.Play();
  EXPECT_EQ(SoundingVolumes().size(), 1u)
      << "a channel freed while paused must not keep the next sound paused";
}

TEST_F(AudioDeviceTest, DestroyingTheObjectSilencesTheChannel) {
  AudioSource& source = MakeSource("Win", 5.0, true);
  source.Play();
  ASSERT_EQ(Mix_Playing(-1), 1);
  scene.Destroy(source.Object());
  // The clip loops and would not end by itself; the destruction is carried out when this frame
  // ends.
  Frames(1);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioDeviceTest, OneEffectTooManyTakesTheOldestEffectButNeverTheSong) {
  AudioSource& song = MakeSource("Song", 0.5, true);
  song.SetUsesMusicChannel(true);
  song.Play();
  std::vector<AudioSource*> effects;
  // The inclusive bound makes one effect more than there are effect channels.
  for (int i = 0; i <= MixerDevice::EFFECT_CHANNELS; ++i) {
    effects.push_back(&MakeSource("Effect" + std::to_string(i), 0.5, true));
  }
  // Playing in index order makes effects[0] the oldest, and so the one to give up its channel to
  // the last.
  for (AudioSource* effect : effects) effect->Play();

  EXPECT_TRUE(song.IsPlaying());
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_FALSE(effects.front()->IsPlaying());
  for (std::size_t i = 1; i < effects.size(); ++i) EXPECT_TRUE(effects[i]->IsPlaying()) << i;
  // The song is not in this count, because Mix_Playing covers the effect channels and not the
  // music stream.
  EXPECT_EQ(Mix_Playing(-1), MixerDevice::EFFECT_CHANNELS);

  effects.front()->Stop();  // it no longer owns its channel: the newest effect must keep sounding
  EXPECT_TRUE(effects.back()->IsPlaying());
  EXPECT_EQ(Mix_Playing(-1), MixerDevice::EFFECT_CHANNELS);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(AudioDeviceTest, ASongIsStreamedAndAnswersVolumePauseAndStop) {
  AudioSource& song = MakeSource("Song", 5.0, true);
  song.SetUsesMusicChannel(true);
  song.SetVolume(0.5f);
  song.Play();
  // On the mixer's stream, decoded as it plays: no effect channel holds it.
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  song.SetVolume(0.25f);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
  song.Pause();
  EXPECT_EQ(Mix_PausedMusic(), 1);
  song.UnPause();
  EXPECT_EQ(Mix_PausedMusic(), 0);

  // A newer song ends the older, which then no longer reaches the stream.
  AudioSource& next = MakeSource("Next song", 5.0, true);
  next.SetUsesMusicChannel(true);
  next.SetVolume(1.0f);
  next.Play();
  EXPECT_FALSE(song.IsPlaying());
  // The ended song still accepts these calls, but they must not touch the stream now owned by the
  // next one. Otherwise the music volume would drop from its maximum, or the music would halt.
  song.SetVolume(0.1f);
  song.Stop();
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  next.Stop();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(AudioDeviceTest, ASecondSystemCannotTakeTheOpenDevice) {
  Log::ClearCaptured();
  {
    // The inner block destroys the second system before the first is used again, so its teardown
    // is tested too: it must not close a device it did not open.
    AudioSystem second;
    EXPECT_EQ(second.GetMode(), AudioSystem::Mode::SILENT);
    EXPECT_EQ(Log::Captured().size(), 1u);
  }
  // Sources play through the current system, so the first one is made current again after the
  // second has come and gone.
  AudioSystem::SetCurrent(audio.get());
  AudioSource& source = MakeSource("Deal", 5.0);
  source.Play();
  EXPECT_EQ(Mix_Playing(-1), 1) << "the first system's device still works";
}

TEST_F(AudioDeviceTest, SoundsOfAClosedSystemAreLeftAlone) {
  AudioSource& source = MakeSource("Deal", 5.0);
  source.Play();
  audio.reset();
  EXPECT_FALSE(source.IsPlaying());
  // The source still refers to a sound of the closed system, and neither call may reach into it.
  source.Stop();
  source.SetVolume(0.1f);
  AudioSystem silent(AudioSystem::Mode::HEADLESS);
  EXPECT_FALSE(source.IsPlaying()) << "a voice of the old system means nothing to the new one";
}

}  // namespace
}  // namespace engine
