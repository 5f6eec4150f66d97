#pragma once

#include <cmath>

namespace assetgen::sound {

// Equal temperament with A4 = 440 Hz on note number 69; middle C is 60.
struct Tuning {
  static double MidiToHertz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }
};

}  // namespace assetgen::sound
