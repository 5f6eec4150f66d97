#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/tools/sound/SignalProbe.h"
#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/sound/dsp/LoudnessMeter.h"
#include "tools/assetgen/sound/music/BeatClock.h"
#include "tools/assetgen/sound/music/LoopTrack.h"
#include "tools/assetgen/sound/music/SongMaster.h"

namespace assetgen::sound {
namespace {

double FrameSeconds(double frames) { return frames / SoundBuffer::SAMPLE_RATE; }

TEST(BeatClockTest, SwingsTheSecondEighthOnly) {
  const BeatClock straight(120.0, 0.5);
  const BeatClock swung(60.0, 0.62);
  struct Case {
    const BeatClock& clock;
    double beat;
    double seconds;
  };
  for (const Case& c :
       {Case{straight, 0.5, 0.25}, Case{straight, 3.0, 1.5}, Case{swung, 0.0, 0.0}, Case{swung, 0.5, 0.62},
        Case{swung, 0.25, 0.31}, Case{swung, 0.75, 0.81}, Case{swung, 2.5, 2.62}, Case{swung, -0.5, -0.38}}) {
    EXPECT_NEAR(c.clock.Seconds(c.beat), c.seconds, 1e-12) << "beat " << c.beat;
  }
}

TEST(BeatClockTest, RefusesImpossibleTempos) {
  EXPECT_THROW(BeatClock(0.0, 0.5), AssetError);
  EXPECT_THROW(BeatClock(90.0, 1.0), AssetError);
  EXPECT_THROW(BeatClock(90.0, 0.0), AssetError);
}

class LoopTrackTest : public ::testing::Test {
 protected:
  LoopTrack track{FrameSeconds(100)};
  const std::vector<float> ramp{1.0f, 2.0f, 3.0f, 4.0f};

  float Left(std::size_t frame) const { return track.Dry().Channel(0)[frame]; }
};

TEST_F(LoopTrackTest, WrapsASoundThatRunsPastTheEnd) {
  track.Place(ramp, FrameSeconds(98), 1.0f, -1.0f, 0.0f);
  EXPECT_FLOAT_EQ(Left(98), 1.0f);
  EXPECT_FLOAT_EQ(Left(99), 2.0f);
  EXPECT_FLOAT_EQ(Left(0), 3.0f);
  EXPECT_FLOAT_EQ(Left(1), 4.0f);
}

TEST_F(LoopTrackTest, TakesStartsBeforeZeroAndPastTheEndModuloTheLength) {
  track.Place(ramp, FrameSeconds(-1), 1.0f, -1.0f, 0.0f);
  track.Place(ramp, FrameSeconds(250), 1.0f, -1.0f, 0.0f);
  EXPECT_FLOAT_EQ(Left(99), 1.0f);
  EXPECT_FLOAT_EQ(Left(0), 2.0f);
  EXPECT_FLOAT_EQ(Left(50), 1.0f);
  EXPECT_FLOAT_EQ(Left(53), 4.0f);
}

TEST_F(LoopTrackTest, SendsOnlyWhatIsAskedToTheReverb) {
  track.Place(ramp, 0.0, 1.0f, -1.0f, 0.25f);
  track.Place(ramp, FrameSeconds(10), 1.0f, -1.0f, 0.0f);
  EXPECT_FLOAT_EQ(track.ReverbSend().Channel(0)[3], 1.0f);
  EXPECT_FLOAT_EQ(track.ReverbSend().Channel(0)[13], 0.0f);
}

// A little song: decaying tones and clicks, some across the end of the loop.
LoopTrack Sketch(double shiftSeconds) {
  LoopTrack track(3.0);
  const std::vector<float> tone = [] {
    std::vector<float> sound = testing::Sine(440.0, 1.5, 0.5);
    for (std::size_t i = 0; i < sound.size(); ++i)
      sound[i] *= static_cast<float>(std::exp(-FrameSeconds(i) / 0.3));
    return sound;
  }();
  const std::vector<float> click(40, 0.8f);
  for (const double start : {0.0, 0.7, 1.9, 2.6}) track.Place(tone, start + shiftSeconds, 1.0f, -0.4f, 0.6f);
  for (const double start : {0.25, 2.95}) track.Place(click, start + shiftSeconds, 1.0f, 0.5f, 0.4f);
  return track;
}

const SongMaster::Settings ROOM = {{0.86, 0.35, 0.03}, 1.0f, -20.0};

// The master is seamless if moving every note by some time moves the finished
// song by exactly that time, end wrapped round to start: then the frame after
// the last is the first, reverb tail included, and the seam is no different
// from any other pair of frames.
TEST(SongMasterTest, FinishedLoopIsTheSameSongFromAnyStartingPoint) {
  const SoundBuffer song = SongMaster::Finish(Sketch(0.0), ROOM);
  const std::size_t shift = SoundBuffer::FramesIn(1.25);
  const SoundBuffer shifted = SongMaster::Finish(Sketch(1.25), ROOM);
  // The level is set on the whole loop, whose blocks fall differently once
  // shifted.
  const double gain = shifted.Rms() / song.Rms();
  double worst = 0.0;
  for (int channel = 0; channel < 2; ++channel) {
    for (std::size_t i = 0; i < song.Frames(); ++i) {
      const double moved = shifted.Channel(channel)[(i + shift) % song.Frames()] / gain;
      worst = std::max(worst, std::fabs(moved - song.Channel(channel)[i]));
    }
  }
  EXPECT_LT(worst, 1e-3 * song.Peak());
}

TEST(SongMasterTest, SetsTheLoudnessAndKeepsPeaksUnderTheCeiling) {
  LoopTrack track(4.0);
  // A loud steady tone with a spike far above it: levelling lifts the spike
  // over full scale, and the limiter must hold it down.
  track.Place(testing::Sine(220.0, 4.0, 0.05), 0.0, 1.0f, 0.0f, 0.2f);
  track.Place(std::vector<float>(20, 1.0f), 2.0, 1.0f, 0.0f, 0.0f);
  const SoundBuffer song = SongMaster::Finish(track, {{0.8, 0.4, 0.02}, 0.8f, -14.0});
  EXPECT_NEAR(LoudnessMeter::IntegratedLufs(song), -14.0, 0.5);
  EXPECT_LT(testing::Decibels(song.Peak()), SongMaster::LIMIT_CEILING_DB);
}

TEST(SongMasterTest, RefusesASilentTrack) {
  EXPECT_THROW(SongMaster::Finish(LoopTrack(1.0), ROOM), AssetError);
}

}  // namespace
}  // namespace assetgen::sound
