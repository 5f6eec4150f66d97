/*
 * Computes gain curves from a time in seconds, and fades the end of a finished sound in place. The
 * curves keep no state, so they can be evaluated in any order.
 */
#include "tools/assetgen/sound/dsp/Envelope.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/sound/SoundBuffer.h"
#include "tools/assetgen/sound/dsp/SineTable.h"

namespace assetgen::sound {

namespace {

// Envelopes are evaluated for every sample of every note, hence the table's sine.
double HalfCosine(double progress) { return 0.5 - 0.5 * SineTable::At(0.25 + 0.5 * progress); }

}  // namespace

double Envelope::Rise(double t, double attack) {
  // Testing this first lets an attack of 0 work without a division by zero.
  if (t <= 0.0) return 0.0;
  if (t >= attack) return 1.0;
  // Halfway through the attack this is an eighth of a cycle, about 0.707.
  return SineTable::At(0.25 * t / attack);
}

double Envelope::Struck(double t, double attack, double decay) {
  if (t < attack) return Rise(t, attack);
  return std::exp(-(t - attack) / decay);
}

double Envelope::Held(double t, double attack, double holdEnd, double release) {
  if (t >= holdEnd + release) return 0.0;
  const double rise = Rise(t, attack);
  if (t <= holdEnd) return rise;
  // Multiplying by the rise avoids a jump when the release begins before the attack is over.
  return rise * HalfCosine(1.0 - (t - holdEnd) / release);
}

double Envelope::Swell(double t, double peakAt, double length) {
  if (t <= 0.0 || t >= length) return 0.0;
  if (t < peakAt) return HalfCosine(t / peakAt);
  return HalfCosine(1.0 - (t - peakAt) / (length - peakAt));
}

void Envelope::FadeOutEnd(std::vector<float>& sound, double seconds) {
  // Fades at least one frame and at most the whole sound. Four frames get about 0.854, 0.5, 0.146
  // and 0.
  const std::size_t length = std::min(sound.size(), std::max<std::size_t>(1, SoundBuffer::FramesIn(seconds)));
  const std::size_t first = sound.size() - length;
  for (std::size_t i = 0; i < length; ++i) {
    // Reaches zero on the very last sample.
    sound[first + i] *=
        static_cast<float>(HalfCosine(1.0 - static_cast<double>(i + 1) / static_cast<double>(length)));
  }
}

}  // namespace assetgen::sound
