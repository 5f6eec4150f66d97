/*
 * Supplies test signals and reads their pitch, level and length from float samples. Durations
 * become frame counts through SoundBuffer::FramesIn, so generated tones and measurements share one
 * sample rate. The helpers keep no state between calls and can be used in any order.
 */
#pragma once

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "tools/assetgen/sound/SoundBuffer.h"

namespace assetgen::sound::testing {

// An amplitude of 1.0 gives 0 dB and 0.5 gives about -6.02 dB; zero gives minus infinity.
inline double Decibels(double amplitude) { return 20.0 * std::log10(amplitude); }

// An octave is 1200 cents, so 880 against 440 gives 1200; the result is negative when hertz lies
// below the reference.
inline double CentsBetween(double hertz, double reference) { return 1200.0 * std::log2(hertz / reference); }

// The fundamental of a stretch of a pitched sound, near an expected frequency:
// the lag of the strongest normalized autocorrelation within a fifth of the
// expected period, refined to a fraction of a sample by a parabola through its
// neighbours.
inline double FundamentalHertz(const std::vector<float>& sound, double fromSeconds, double seconds,
                               double expectedHertz) {
  const auto from = SoundBuffer::FramesIn(fromSeconds);
  const auto window = SoundBuffer::FramesIn(seconds);
  const double period = SoundBuffer::SAMPLE_RATE / expectedHertz;
  // An expected period of 100 frames searches lags 80 to 127, which stays clear of the double
  // period at 200, where a periodic sound correlates just as well.
  const auto lowest = static_cast<std::size_t>(period * 0.8);
  const auto highest = static_cast<std::size_t>(period * 1.25) + 2;
  if (from + window + highest > sound.size()) throw std::invalid_argument("sound too short for the window");
  const auto correlation = [&](std::size_t lag) {
    double product = 0.0, energy = 0.0, lagEnergy = 0.0;
    for (std::size_t i = from; i < from + window; ++i) {
      product += static_cast<double>(sound[i]) * sound[i + lag];
      energy += static_cast<double>(sound[i]) * sound[i];
      lagEnergy += static_cast<double>(sound[i + lag]) * sound[i + lag];
    }
    // Dividing by both energies makes the value independent of level, so a decaying note does not
    // favour short lags merely because the nearer stretch is louder.
    return product / std::sqrt(energy * lagEnergy);
  };
  std::size_t best = lowest;
  double bestValue = -2.0;
  for (std::size_t lag = lowest; lag <= highest; ++lag) {
    const double value = correlation(lag);
    if (value > bestValue) {
      bestValue = value;
      best = lag;
    }
  }
  const double before = correlation(best - 1);
  const double after = correlation(best + 1);
  // With correlations 0.90, 0.98 and 0.94 around lag 100, this is 0.5 * -0.04 / -0.12, about 0.17,
  // so the period is read as 100.17 frames.
  const double shift = 0.5 * (before - after) / (before - 2.0 * bestValue + after);
  return SoundBuffer::SAMPLE_RATE / (static_cast<double>(best) + shift);
}

// Level of a steady sine after a filter, measured past its settling time.
inline double SteadyRms(const std::vector<float>& sound, std::size_t skip) {
  double sum = 0.0;
  for (std::size_t i = skip; i < sound.size(); ++i) sum += static_cast<double>(sound[i]) * sound[i];
  // Only the frames after skip are averaged, so skip must be smaller than the sound's length.
  return std::sqrt(sum / static_cast<double>(sound.size() - skip));
}

inline std::vector<float> Sine(double hertz, double seconds, double amplitude) {
  std::vector<float> sine(SoundBuffer::FramesIn(seconds));
  for (std::size_t i = 0; i < sine.size(); ++i) {
    sine[i] = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hertz *
                                                      static_cast<double>(i) / SoundBuffer::SAMPLE_RATE));
  }
  return sine;
}

struct DecodedOgg {
  long rate;
  SoundBuffer sound;
};

// Decodes a whole file the way the game's loader does, through the reference
// decoder.
inline DecodedOgg DecodeOgg(const std::filesystem::path& file) {
  OggVorbis_File stream;
  if (ov_fopen(file.c_str(), &stream) != 0)
    throw std::runtime_error("not an Ogg Vorbis file: " + file.string());
  const vorbis_info* info = ov_info(&stream, -1);
  const long rate = info->rate;
  const int channels = info->channels;
  SoundBuffer sound(channels, static_cast<std::size_t>(ov_pcm_total(&stream, -1)));
  std::size_t position = 0;
  int section = 0;
  float** pcm = nullptr;
  // Each call yields up to 4096 frames per channel; zero marks the end and a negative count an
  // error, and both leave the loop.
  for (long count; (count = ov_read_float(&stream, &pcm, 4096, &section)) > 0;) {
    for (int channel = 0; channel < channels; ++channel) {
      for (long i = 0; i < count && position + i < sound.Frames(); ++i)
        sound.Channel(channel)[position + i] = pcm[channel][i];
    }
    position += static_cast<std::size_t>(count);
  }
  ov_clear(&stream);
  // position counts even frames that did not fit in the buffer, so this catches a stream that
  // stopped early as well as one that ran long.
  if (position != sound.Frames())
    throw std::runtime_error("decoded length differs from the stream's: " + file.string());
  return {rate, std::move(sound)};
}

}  // namespace assetgen::sound::testing
