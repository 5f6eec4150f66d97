#pragma once

#include <cstdint>
#include <vector>

namespace assetgen::sound {

// Noise through a band-pass whose centre glides from one frequency to another while the level
// swells and fades: the sound of something brushing past, from a card on felt to a screen
// sliding by. Grain makes the level flutter the way a rough surface does.
class NoiseSwish {
 public:
  struct Settings {
    double seconds;
    // Where the level peaks, as a fraction of the length.
    double peakAt;
    double startHertz;
    double endHertz;
    double q;
    // 0 for a smooth hiss, 1 for a rough, fluttering one.
    double grain;
  };

  static std::vector<float> Render(const Settings& settings, std::uint64_t seed);
};

}  // namespace assetgen::sound
