/*
 * Holds the sound generator's signal-processing parts to values known from theory. The filters and
 * the loudness meter are fed sines, whose level can be worked out beforehand, while the limiter,
 * the envelopes and the panning are probed at chosen points. EXPECT_EQ stands where an exact
 * result is demanded, such as an untouched sample, silence or the loudness floor; EXPECT_NEAR
 * leaves room for rounding and approximation. The tests share no state, so each can run alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tests/tools/sound/SignalProbe.h"
#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/sound/SoundBuffer.h"
#include "tools/assetgen/sound/dsp/Biquad.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/LoudnessMeter.h"
#include "tools/assetgen/sound/dsp/SineTable.h"
#include "tools/assetgen/sound/dsp/SoftLimiter.h"
#include "tools/assetgen/sound/dsp/StereoPan.h"
#include "tools/assetgen/sound/dsp/Tuning.h"

namespace assetgen::sound {
namespace {

using testing::Decibels;
using testing::Sine;
using testing::SteadyRms;

TEST(TuningTest, EqualTemperamentFromA440) {
  struct Case {
    double midi;
    double hertz;
  };
  // Twelve notes make an octave, a doubling: note 60 lies nine below 69, so 440 * 2^(-9/12) =
  // 261.6256.
  for (const Case& c :
       {Case{69, 440.0}, Case{57, 220.0}, Case{81, 880.0}, Case{60, 261.6256}, Case{70, 466.1638}}) {
    EXPECT_NEAR(Tuning::MidiToHertz(c.midi), c.hertz, 1e-3) << "note " << c.midi;
  }
}

// Phases just below a whole number land on the table's last slot; negative
// phases must wrap the same way positive ones do.
TEST(SineTableTest, MatchesSineForAnyPhase) {
  double worst = 0.0;
  for (double phase = -3.0; phase <= 3.0; phase += 0.000731) {
    worst = std::max(worst, std::fabs(SineTable::At(phase) - std::sin(2.0 * std::numbers::pi * phase)));
  }
  // The sweep above is unlikely to meet these. Taking the floor of -1e-17 away from it gives
  // exactly 1.0 in a double, so wrapping that way alone would not stay below 1.
  for (const double edge : {-1e-17, 1.0 - 1e-17, -2.0 + 1e-16, 7.0 - 1e-15}) {
    worst = std::max(worst, std::fabs(SineTable::At(edge) - std::sin(2.0 * std::numbers::pi * edge)));
  }
  EXPECT_LT(worst, 1e-6);
}

TEST(BiquadTest, PassesAndStopsWhereItShould) {
  struct Case {
    const char* name;
    Biquad::Coefficients coefficients;
    double probeHertz;
    double minDb;
    double maxDb;
  };
  // The limits follow from the slopes. A second-order low-pass loses about 12 dB an octave, so
  // 8000 Hz, three octaves above the cut-off, sits near -36 dB or lower. The band-pass with a Q of
  // 2 is about 17.6 dB down two octaves off its centre.
  const Case cases[] = {
      {"low-pass below cut-off", Biquad::Coefficients::LowPass(1000.0, 0.707), 100.0, -0.5, 0.5},
      {"low-pass far above", Biquad::Coefficients::LowPass(1000.0, 0.707), 8000.0, -80.0, -30.0},
      {"high-pass far below", Biquad::Coefficients::HighPass(1000.0, 0.707), 125.0, -80.0, -30.0},
      {"high-pass above", Biquad::Coefficients::HighPass(1000.0, 0.707), 10000.0, -0.5, 0.5},
      {"band-pass at centre", Biquad::Coefficients::BandPass(2000.0, 2.0), 2000.0, -0.3, 0.3},
      {"band-pass two octaves off", Biquad::Coefficients::BandPass(2000.0, 2.0), 500.0, -40.0, -15.0},
  };
  for (const Case& c : cases) {
    // A biquad remembers earlier samples, so each case starts with a fresh one.
    Biquad filter(c.coefficients);
    std::vector<float> out = Sine(c.probeHertz, 0.5, 1.0);
    for (float& sample : out) sample = filter.Process(sample);
    // A sine of amplitude 1 has an RMS of 1/sqrt(2); the factor makes an unchanged tone read 0 dB.
    const double gainDb = Decibels(SteadyRms(out, out.size() / 2) * std::sqrt(2.0));
    EXPECT_GE(gainDb, c.minDb) << c.name;
    EXPECT_LE(gainDb, c.maxDb) << c.name;
  }
}

// The same sine in every channel, so a second channel doubles the power. Each channel is replaced
// by the vector Sine returns, whose length must match the buffer's.
SoundBuffer SineBuffer(int channels, double amplitude, double seconds) {
  SoundBuffer sound = SoundBuffer::OfSeconds(channels, seconds);
  for (int channel = 0; channel < channels; ++channel)
    sound.Channel(channel) = Sine(997.0, seconds, amplitude);
  return sound;
}

// The reference points of the broadcast measure: a full-scale 1 kHz sine in one
// channel reads -3.01 LUFS, in both channels 0.
TEST(LoudnessMeterTest, ReadsTheReferenceSines) {
  EXPECT_NEAR(LoudnessMeter::IntegratedLufs(SineBuffer(1, 1.0, 5.0)), -3.01, 0.1);
  EXPECT_NEAR(LoudnessMeter::IntegratedLufs(SineBuffer(2, 1.0, 5.0)), 0.0, 0.1);
  // A tenth of the amplitude is 20 dB less, and the reading must fall by just as much.
  EXPECT_NEAR(LoudnessMeter::IntegratedLufs(SineBuffer(2, 0.1, 5.0)), -20.0, 0.1);
}

// Ten seconds of music and ten of near silence: the quiet half falls under the
// relative gate and must not drag the reading down, as it would in a plain
// average (about 3 dB lower).
TEST(LoudnessMeterTest, GatesOutQuietPassages) {
  SoundBuffer sound = SoundBuffer::OfSeconds(2, 20.0);
  const SoundBuffer loud = SineBuffer(2, 0.1, 10.0);
  // At about -60 LUFS this half clears the absolute gate at -70, so only the relative gate can
  // drop it: that one lies 10 below the ungated mean of about -23, near -33.
  const SoundBuffer quiet = SineBuffer(2, 0.001, 10.0);
  for (int channel = 0; channel < 2; ++channel) {
    std::vector<float>& out = sound.Channel(channel);
    std::copy(loud.Channel(channel).begin(), loud.Channel(channel).end(), out.begin());
    std::copy(quiet.Channel(channel).begin(), quiet.Channel(channel).end(), out.begin() + loud.Frames());
  }
  EXPECT_NEAR(LoudnessMeter::IntegratedLufs(sound), -20.0, 0.2);
}

TEST(LoudnessMeterTest, SilenceAndTooShortReadAsTheFloor) {
  EXPECT_EQ(LoudnessMeter::IntegratedLufs(SoundBuffer::OfSeconds(2, 3.0)), -70.0);
  // The measure works on blocks of 0.4 seconds, and 0.3 seconds cannot fill one, however loud the
  // sine.
  EXPECT_EQ(LoudnessMeter::IntegratedLufs(SineBuffer(2, 1.0, 0.3)), -70.0);
}

TEST(SoftLimiterTest, LeavesQuietSamplesAloneAndNeverPassesTheCeiling) {
  const SoftLimiter limiter(-6.0, -1.5);
  // Decibels to amplitude: the knee comes to about 0.501 and the ceiling to about 0.841.
  const float knee = static_cast<float>(std::pow(10.0, -6.0 / 20.0));
  const float ceiling = static_cast<float>(std::pow(10.0, -1.5 / 20.0));
  for (const float quiet : {0.0f, 0.1f, -0.3f, knee}) EXPECT_EQ(limiter.Process(quiet), quiet);
  float previous = knee;
  for (float loud = knee + 0.01f; loud < 20.0f; loud *= 1.1f) {
    const float bent = limiter.Process(loud);
    // Neither this bound nor the next is strict, because far above full scale neighbouring results
    // may round to the same float.
    EXPECT_LE(bent, ceiling) << loud;
    EXPECT_GE(bent, previous) << "loud peaks keep their order: " << loud;
    // Up to full scale the bend is still audible as a difference in level.
    if (loud <= 1.0f) {
      EXPECT_GT(bent, previous) << loud;
    }
    // The curve must be odd, or the two halves of a wave would bend differently.
    EXPECT_EQ(limiter.Process(-loud), -bent);
    previous = bent;
  }
}

TEST(SoftLimiterTest, RefusesAKneeAboveTheCeiling) {
  EXPECT_THROW(SoftLimiter(-1.0, -3.0), AssetError);
  // Equal levels are refused too: they leave no room for the bend.
  EXPECT_THROW(SoftLimiter(-3.0, -3.0), AssetError);
}

TEST(EnvelopeTest, ShapesStartAtZeroAndEndWhereTheySay) {
  EXPECT_EQ(Envelope::Rise(0.0, 0.01), 0.0);
  EXPECT_EQ(Envelope::Struck(0.0, 0.01, 0.1), 0.0);
  EXPECT_EQ(Envelope::Held(0.0, 0.01, 1.0, 0.2), 0.0);
  EXPECT_NEAR(Envelope::Held(0.5, 0.01, 1.0, 0.2), 1.0, 1e-9);
  // The hold ends at 1.0 and the release lasts 0.2, so 1.1 is halfway down and 1.2 is the end.
  EXPECT_NEAR(Envelope::Held(1.1, 0.01, 1.0, 0.2), 0.5, 1e-6);
  EXPECT_EQ(Envelope::Held(1.2, 0.01, 1.0, 0.2), 0.0);
  // The attack takes 0.01, which leaves 0.1, exactly one decay constant, hence exp(-1).
  EXPECT_NEAR(Envelope::Struck(0.11, 0.01, 0.1), std::exp(-1.0), 1e-9);
  EXPECT_NEAR(Envelope::Swell(0.3, 0.3, 1.0), 1.0, 1e-6);
  EXPECT_EQ(Envelope::Swell(1.0, 0.3, 1.0), 0.0);
  // A release that begins before the attack has finished starts from where the
  // attack got to.
  EXPECT_LT(Envelope::Held(0.006, 0.01, 0.005, 0.2), Envelope::Rise(0.006, 0.01));
}

TEST(EnvelopeTest, FadeOutEndsOnZeroAndTouchesOnlyTheTail) {
  std::vector<float> sound(1000, 0.5f);
  // A hundred samples given as seconds: the fade covers indices 900 to 999, so 899 is the last
  // untouched sample and 950 lies midway.
  Envelope::FadeOutEnd(sound, 100.0 / SoundBuffer::SAMPLE_RATE);
  EXPECT_EQ(sound.back(), 0.0f);
  EXPECT_EQ(sound[899], 0.5f);
  EXPECT_LT(sound[950], 0.5f);
  EXPECT_GT(sound[950], 0.0f);
  // With no last sample to set to zero, an empty sound must pass through unharmed.
  std::vector<float> empty;
  Envelope::FadeOutEnd(empty, 0.01);
  EXPECT_TRUE(empty.empty());
}

TEST(StereoPanTest, KeepsThePowerWhereverTheSoundSits) {
  for (const float pan : {-1.0f, -0.5f, 0.0f, 0.3f, 1.0f}) {
    const StereoPan split = StereoPan::EqualPower(pan, 0.8f);
    // The squares of both sides add up to the squared gain, 0.8 * 0.8 = 0.64, at every position.
    EXPECT_NEAR(split.left * split.left + split.right * split.right, 0.64f, 1e-6f) << pan;
  }
  EXPECT_NEAR(StereoPan::EqualPower(-1.0f, 1.0f).right, 0.0f, 1e-7f);
  EXPECT_NEAR(StereoPan::EqualPower(1.0f, 1.0f).left, 0.0f, 1e-7f);
  EXPECT_NEAR(StereoPan::EqualPower(5.0f, 1.0f).left, 0.0f, 1e-7f) << "pans past the edge stay at the edge";
}

TEST(SoundBufferTest, MixDropsWhatRunsPastTheEndAndPansStereo) {
  SoundBuffer mono(1, 4);
  // Starting at frame 2 of 4, two of the three samples fit, each scaled by 0.5, and the third is
  // dropped.
  mono.Mix({1.0f, 1.0f, 1.0f}, 2, 0.5f);
  EXPECT_EQ(mono.Channel(0), (std::vector<float>{0.0f, 0.0f, 0.5f, 0.5f}));
  // A start beyond the last frame only has to return without trouble.
  mono.Mix({1.0f}, 9, 1.0f);
  SoundBuffer stereo(2, 2);
  // The last argument is the pan; -1 puts everything in the left channel.
  stereo.Mix({1.0f, 1.0f}, 0, 1.0f, -1.0f);
  EXPECT_NEAR(stereo.Channel(0)[1], 1.0f, 1e-6f);
  EXPECT_NEAR(stereo.Channel(1)[1], 0.0f, 1e-6f);
}

TEST(SoundBufferTest, NormalizesPeaksAndLeavesSilenceSilent) {
  SoundBuffer sound(2, 3);
  sound.Channel(1) = {0.1f, -0.25f, 0.05f};
  // The largest magnitude, 0.25, is a negative sample in the second channel, so the search must
  // cover both channels and ignore sign. The gain is about 0.501 / 0.25 = 2.0, and the sample
  // stays negative.
  sound.NormalizePeak(-6.0);
  EXPECT_NEAR(sound.Peak(), std::pow(10.0, -6.0 / 20.0), 1e-6);
  EXPECT_LT(sound.Channel(1)[1], 0.0f);
  SoundBuffer silent(1, 10);
  // Dividing the target by a peak of zero would give an infinite gain and turn the zeros into NaN.
  silent.NormalizePeak(-3.0);
  EXPECT_EQ(silent.Peak(), 0.0f);
}

TEST(SoundBufferTest, HoldsOneOrTwoChannels) {
  EXPECT_THROW(SoundBuffer(0, 10), AssetError);
  EXPECT_THROW(SoundBuffer(3, 10), AssetError);
}

}  // namespace
}  // namespace assetgen::sound
