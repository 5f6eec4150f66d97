/*
 * Follows the volume and play state of the one music source while songs start, stop and pause.
 * PlaySong1, PlaySong2, Stop and Pause begin a fade and return at once, and the fade moves only as
 * Frames() advances the runtime, so each test picks its moment before, on or after the 48th frame.
 * SetVolume and SetEnable act without waiting for a frame. Where calls overlap, the tests expect
 * the latest one to decide the volume, whatever fade was already under way.
 */
#include "game/resources/SongRepository.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/game/resources/ResourcesFixture.h"

namespace game::testing {
namespace {

using engine::AudioEvent;

// A fade of 0.8 s advanced in frames of 1/60 s ends on its 48th frame.
constexpr int FADE_FRAMES = 48;

class SongRepositoryTest : public ResourcesFixture {
 protected:
  SongRepository& Songs() { return *resources.songRepository; }
  engine::AudioSource& Source() { return *SongRepository::GetAudioSource(); }

  void PlayAndSettle() {
    Songs().PlaySong1();
    Frames(FADE_FRAMES);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_FLOAT_EQ(Source().Volume(), SongRepository::MAX_VOLUME);
  }
};

TEST_F(SongRepositoryTest, TheRepositoryPlaysOnTheAudioSourceOfItsOwnObject) {
  EXPECT_EQ(&Source().Object(), &Songs().Object());
  EXPECT_TRUE(Source().Loop());
  EXPECT_TRUE(Source().UsesMusicChannel());
}

TEST_F(SongRepositoryTest, EachSongStartsOnTheSourceAndFadesUpToTheCurrentVolume) {
  // Written to the source itself, past the repository, so that the fade has the whole way to climb
  // and the check one frame before its end finds a volume below the maximum.
  Source().SetVolume(0.0f);
  Songs().PlaySong2();
  EXPECT_EQ(Source().Clip()->Name(), "song_2");
  EXPECT_TRUE(Source().IsPlaying());

  Frames(FADE_FRAMES - 1);
  EXPECT_GT(Source().Volume(), 0.0f);
  EXPECT_LT(Source().Volume(), SongRepository::MAX_VOLUME);
  Frames(1);
  EXPECT_FLOAT_EQ(Source().Volume(), SongRepository::MAX_VOLUME);

  Songs().PlaySong1();
  EXPECT_EQ(Source().Clip()->Name(), "song_1");
  EXPECT_TRUE(Source().IsPlaying());
}

TEST_F(SongRepositoryTest, StopFadesToSilenceAndOnlyThenStops) {
  PlayAndSettle();
  Songs().Stop();

  Frames(FADE_FRAMES - 1);
  EXPECT_GT(Source().Volume(), 0.0f);
  EXPECT_TRUE(Source().IsPlaying());
  // Stop() itself must leave no entry: the source is stopped by the end of the fade, not by the
  // call.
  EXPECT_TRUE(RecordOf(AudioEvent::STOP).empty());

  Frames(1);
  EXPECT_EQ(Source().Volume(), 0.0f);
  EXPECT_FALSE(Source().IsPlaying());
  EXPECT_EQ(RecordOf(AudioEvent::STOP).size(), 1u);
}

TEST_F(SongRepositoryTest, PauseFadesToSilenceAndThenHoldsTheSong) {
  PlayAndSettle();
  Songs().Pause();
  Frames(FADE_FRAMES);

  EXPECT_EQ(Source().Volume(), 0.0f);
  EXPECT_TRUE(Source().IsPaused());
}

TEST_F(SongRepositoryTest, ASongAfterAStopFadesUpFromSilence) {
  PlayAndSettle();
  Songs().Stop();
  Frames(FADE_FRAMES);

  Songs().PlaySong1();
  const auto plays = RecordOf(AudioEvent::PLAY);
  // One play comes from PlayAndSettle() and one from the call above, which starts at the silence
  // the stop left behind.
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays.back().volume, 0.0f);
  Frames(FADE_FRAMES / 2);
  EXPECT_GT(Source().Volume(), 0.0f);
  EXPECT_LT(Source().Volume(), SongRepository::MAX_VOLUME);
  Frames(FADE_FRAMES / 2);
  EXPECT_FLOAT_EQ(Source().Volume(), SongRepository::MAX_VOLUME);
}

TEST_F(SongRepositoryTest, ASongStartedWhileTheLastStopStillFadesKeepsPlaying) {
  PlayAndSettle();
  Songs().Stop();
  Frames(FADE_FRAMES / 2);

  Songs().PlaySong2();
  // The stop's fade has 24 frames left at this point. Waiting 96 passes both its end, where it
  // would have stopped the source, and the end of the new fade-in.
  Frames(2 * FADE_FRAMES);

  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_FLOAT_EQ(Source().Volume(), SongRepository::MAX_VOLUME);
}

TEST_F(SongRepositoryTest, WithMusicOffASongPlaysSilentlyAndSwitchingItOnRaisesTheVolumeAtOnce) {
  SongRepository::SetEnable(false);
  EXPECT_EQ(SongRepository::CurrentVolume(), 0.0f);
  EXPECT_EQ(Source().Volume(), 0.0f);
  Songs().PlaySong1();
  Frames(FADE_FRAMES);
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_EQ(Source().Volume(), 0.0f);

  // The song has been running silently, so switching on needs only the volume, and no frame passes
  // before the checks.
  SongRepository::SetEnable(true);

  EXPECT_FLOAT_EQ(Source().Volume(), SongRepository::MAX_VOLUME);
  EXPECT_FLOAT_EQ(SongRepository::CurrentVolume(), SongRepository::MAX_VOLUME);
}

TEST_F(SongRepositoryTest, TheMusicSwitchWinsOverAFadeStillUnderWay) {
  struct Case {
    bool startsEnabled;
    bool switchedTo;
  };
  // In the first case the running fade climbs to the maximum, in the second it is headed for
  // silence. Left alone, either would end at the opposite of what the switch asks for.
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SongRepository::SetEnable(c.startsEnabled);
    Source().SetVolume(0.0f);
    Songs().PlaySong1();
    Frames(FADE_FRAMES / 3);

    SongRepository::SetEnable(c.switchedTo);
    // The fade was 16 frames in, with 32 to go, so 48 more outlast it.
    Frames(FADE_FRAMES);

    EXPECT_FLOAT_EQ(Source().Volume(), c.switchedTo ? SongRepository::MAX_VOLUME : 0.0f)
        << "music switched " << (c.switchedTo ? "on" : "off") << " during the fade-in";
  }
}

TEST_F(SongRepositoryTest, SetVolumeTakesEffectAtOnceAndStays) {
  PlayAndSettle();
  Songs().PlaySong2();

  // The fade that PlaySong2() began has not advanced a frame yet. The checks before and after its
  // full length show that it does not write over 0.2.
  Songs().SetVolume(0.2f);
  EXPECT_FLOAT_EQ(Source().Volume(), 0.2f);
  Frames(FADE_FRAMES);
  EXPECT_FLOAT_EQ(Source().Volume(), 0.2f);
}

}  // namespace
}  // namespace game::testing
