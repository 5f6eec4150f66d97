#pragma once

#include <vector>

namespace assetgen::sound {

// Amplitude shapes in seconds from the start of a sound; each starts at exactly 0 so that no
// sound begins with a step.
class Envelope {
 public:
  // Rises from 0 along a quarter sine and stays at 1 from attack seconds on.
  static double Rise(double t, double attack);
  // Rises like Rise over attack seconds, then falls by a factor e every decay seconds.
  static double Struck(double t, double attack, double decay);
  // Rises like Rise, holds at 1 until holdEnd, then falls along a half cosine to 0 over release.
  static double Held(double t, double attack, double holdEnd, double release);
  // A smooth bump from 0 at t = 0 to 1 at peakAt and back to 0 at length.
  static double Swell(double t, double peakAt, double length);

  // Brings the last seconds of a sound down along a half cosine so it ends exactly on zero.
  static void FadeOutEnd(std::vector<float>& sound, double seconds);
};

}  // namespace assetgen::sound
