#pragma once

#include <vector>

namespace assetgen::sound {

// A short gliding tone for the interface. Struck blips start at once and die away; reversed ones
// grow towards their end and stop short, which the ear hears as a sound played backwards.
class ToneBlip {
 public:
  enum class Shape { STRUCK, REVERSED };

  struct Settings {
    double startHertz;
    double endHertz;
    double seconds;
    Shape shape;
    // The second harmonic's weight: 0 is a bare sine, 0.4 a rounder, woodier tone.
    double warmth;
    // How fast a struck blip sounds: a millisecond is a click, a few are a soft "bip". Reversed
    // blips grow through their whole length instead.
    double attackSeconds = 0.0015;
  };

  static std::vector<float> Render(const Settings& settings);
};

}  // namespace assetgen::sound
