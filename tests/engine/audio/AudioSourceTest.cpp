/*
 * Checks how a source behaves and what the headless audio system records when it is played,
 * paused, muted, deactivated, given another clip or destroyed. The tests drive a source through
 * its public calls, move the scene on with Frames, then compare IsPlaying and the recorded events.
 * Because time advances by whole fixed frames and not by the wall clock, the end of a clip can be
 * pinned to one exact frame. The recorded events hold what was asked for or forced; a clip that
 * runs out by itself leaves no entry.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using testing::HeadlessAudioTest;
using testing::SineClip;

class AudioSourceTest : public HeadlessAudioTest {
 protected:
  // The body runs after the members below are initialised, so source is already bound here. At 60
  // frames a second the 0.31 s clip ends between frame 18 (0.30 s) and frame 19 (about 0.317 s),
  // so no test depends on a frame landing exactly on the end.
  AudioSourceTest() { source.SetClip(SineClip("Flip", 0.31)); }
  // Must stay above source: members are initialised in declaration order, and source is added to
  // this object.
  SceneObject& object = scene.CreateObject("Card");
  AudioSource& source = object.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, RecordsWhoPlayedWhatAtWhichVolumeAndWhen) {
  source.SetVolume(0.5f);
  Frames(6);
  source.Play();
  Frames(3);
  source.Pause();
  Frames(3);
  source.UnPause();
  // No frame passes between UnPause and Stop, so the stop is stamped at frame 6 + 3 + 3 = 12.
  source.Stop();

  const auto& record = audio.Record();
  // ASSERT rather than EXPECT, because the lines below index into the record and a shorter one
  // would be read out of bounds.
  ASSERT_EQ(RecordedEvents(), (std::vector<AudioEvent>{AudioEvent::PLAY, AudioEvent::PAUSE,
                                                       AudioEvent::UNPAUSE, AudioEvent::STOP}));
  EXPECT_EQ(record[0].objectName, "Card");
  EXPECT_EQ(record[0].clipName, "Flip");
  EXPECT_FLOAT_EQ(record[0].volume, 0.5f);
  EXPECT_NEAR(record[0].time, 6 * Time::FRAME_SECONDS, 1e-9);
  EXPECT_NEAR(record[1].time, 9 * Time::FRAME_SECONDS, 1e-9);
  EXPECT_NEAR(record[3].time, 12 * Time::FRAME_SECONDS, 1e-9);

  audio.ClearRecord();
  EXPECT_TRUE(audio.Record().empty());
}

TEST_F(AudioSourceTest, StopsPlayingOnceTheClipLengthHasPassed) {
  source.Play();
  Frames(18);  // 0.30 s of a 0.31 s clip
  EXPECT_TRUE(source.IsPlaying());
  Frames(1);
  EXPECT_FALSE(source.IsPlaying());
  source.Stop();
  EXPECT_EQ(RecordedEvents(), std::vector<AudioEvent>{AudioEvent::PLAY})
      << "a finished sound has nothing to stop";
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
  source.SetLoop(true);
  source.Play();
  // 600 frames are 10 s, about 32 lengths of the clip.
  Frames(600);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, TimeSpentPausedDoesNotCountTowardsTheClipLength) {
  source.Play();
  Frames(12);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.IsPaused());
  // 120 frames are 2 s, more than six clip lengths, so counting them would end the clip. Without
  // them the total is 12 + 6 = 18 frames, still under 0.31 s.
  Frames(120);
  source.UnPause();
  Frames(6);  // 0.30 s played
  EXPECT_TRUE(source.IsPlaying());
  Frames(1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipFromItsBeginning) {
  source.Play();
  Frames(12);
  source.Pause();
  source.Play();
  EXPECT_TRUE(source.IsPlaying()) << "playing again lifts the pause";
  // Counted from the first start this would be 12 + 18 = 30 frames, or 0.50 s, and the clip would
  // be over.
  Frames(18);
  EXPECT_TRUE(source.IsPlaying()) << "the length counts from the second start";
  EXPECT_EQ(RecordedEvents(),
            (std::vector<AudioEvent>{AudioEvent::PLAY, AudioEvent::PAUSE, AudioEvent::PLAY}));
}

TEST_F(AudioSourceTest, VolumeChangesReachTheSoundWhilePlaying) {
  source.SetVolume(0.2f);  // nothing plays yet: no record
  source.Play();
  source.SetVolume(0.8f);
  source.SetVolume(0.8f);  // unchanged: no record
  // Muting is recorded as a VOLUME entry of 0, while the source keeps its own volume.
  source.SetMuted(true);
  source.SetVolume(0.6f);  // muted: nothing heard changes
  // Unmuting brings back the volume asked for while muted, so the entry holds 0.6 and not the 0.8
  // heard before.
  source.SetMuted(false);

  std::vector<std::pair<AudioEvent, float>> heard;
  for (const AudioRecordEntry& entry : audio.Record()) heard.emplace_back(entry.event, entry.volume);
  EXPECT_EQ(heard, (std::vector<std::pair<AudioEvent, float>>{{AudioEvent::PLAY, 0.2f},
                                                              {AudioEvent::VOLUME, 0.8f},
                                                              {AudioEvent::VOLUME, 0.0f},
                                                              {AudioEvent::VOLUME, 0.6f}}));
  EXPECT_FLOAT_EQ(source.Volume(), 0.6f);
}

TEST_F(AudioSourceTest, VolumeIsKeptWithinZeroAndOne) {
  // NaN compares false with everything, so a clamp built from comparisons can let it through; here
  // it has to come out as 0.
  const struct {
    float asked;
    float kept;
  } cases[] = {{-0.5f, 0.0f}, {1.5f, 1.0f}, {std::nanf(""), 0.0f}, {0.25f, 0.25f}};
  for (const auto& c : cases) {
    source.SetVolume(c.asked);
    EXPECT_FLOAT_EQ(source.Volume(), c.kept) << "asked " << c.asked;
  }
}

TEST_F(AudioSourceTest, DeactivationStopsTheSound) {
  SceneObject& parent = scene.CreateObject("Table");
  object.GetTransform().SetParent(&parent.GetTransform());
  // Looping rules out a natural end, so a stop in the record can come only from the deactivation.
  source.SetLoop(true);
  const struct {
    const char* how;
    std::function<void()> act;
  } cases[] = {
      {"object deactivated", [&] { object.SetActive(false); }},
      {"parent deactivated", [&] { parent.SetActive(false); }},
      {"source disabled", [&] { source.SetEnabled(false); }},
  };
  for (const auto& c : cases) {
    // The cases share one source and one record, so entries of the case before must go first.
    audio.ClearRecord();
    source.Play();
    c.act();
    // All three switches are turned back on whichever one the case used. This shows that
    // reactivation does not resume the sound, and it gives the next case an active source to play.
    object.SetActive(true);
    parent.SetActive(true);
    source.SetEnabled(true);
    EXPECT_FALSE(source.IsPlaying()) << c.how << ": activating again does not resume";
    EXPECT_EQ(RecordedEvents(), (std::vector<AudioEvent>{AudioEvent::PLAY, AudioEvent::STOP})) << c.how;
  }
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsTheSound) {
  source.SetLoop(true);
  source.Play();
  scene.Destroy(object);
  // Destroy takes effect at the end of the frame, so the stop is recorded only once this frame has
  // run.
  Frames(1);
  ASSERT_EQ(RecordedEvents(), (std::vector<AudioEvent>{AudioEvent::PLAY, AudioEvent::STOP}));
  EXPECT_NEAR(audio.Record()[1].time, Time::FRAME_SECONDS, 1e-9) << "at the end of the frame it was asked in";
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldSound) {
  source.Play();
  source.SetClip(SineClip("Shuffle", 1.0));
  EXPECT_FALSE(source.IsPlaying());
  ASSERT_EQ(RecordedEvents(), (std::vector<AudioEvent>{AudioEvent::PLAY, AudioEvent::STOP}));
  // The stop entry names the clip that was sounding, not the one just set.
  EXPECT_EQ(audio.Record()[1].clipName, "Flip");
}

TEST_F(AudioSourceTest, APlayThatCannotHappenSaysWhyAndRecordsNothing) {
  const struct {
    const char* reason;
    std::function<void()> arrange;
  } cases[] = {
      {"it has no clip", [&] { source.SetClip(nullptr); }},
      {"it is inactive", [&] { object.SetActive(false); }},
      {"there is no audio system", [&] { AudioSystem::SetCurrent(nullptr); }},
  };
  for (const auto& c : cases) {
    c.arrange();
    // Clears the log so that a reason logged by an earlier case cannot satisfy this one.
    Log::ClearCaptured();
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << c.reason;
    EXPECT_TRUE(Log::Contains(c.reason)) << c.reason;
    // Undoes each of the three arrangements, so that the next case meets just its own obstacle and
    // logs its own reason.
    source.SetClip(SineClip("Flip", 0.31));
    object.SetActive(true);
    AudioSystem::SetCurrent(&audio);
  }
  EXPECT_TRUE(audio.Record().empty());
}

TEST_F(AudioSourceTest, ASecondSongOnTheMusicChannelEndsTheFirst) {
  AudioSource& otherSong = scene.CreateObject("Music").AddComponent<AudioSource>();
  otherSong.SetClip(SineClip("SongB", 1.0));
  AudioSource& effect = scene.CreateObject("Effect").AddComponent<AudioSource>();
  effect.SetClip(SineClip("Click", 1.0));
  source.SetUsesMusicChannel(true);
  otherSong.SetUsesMusicChannel(true);
  source.SetLoop(true);

  // No frame passes in this test, so no clip can run out and only the rule of one song at a time
  // can stop a source.
  source.Play();
  effect.Play();
  EXPECT_TRUE(source.IsPlaying()) << "effects never take the music channel";
  otherSong.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(otherSong.IsPlaying());
  EXPECT_TRUE(effect.IsPlaying());
}

}  // namespace
}  // namespace engine
