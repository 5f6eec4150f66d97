#pragma once

#include <vector>

namespace assetgen::sound {

// A small struck metal bar, the glassy chime of the interface: the partials of a free bar
// (1, 2.76, 5.40 and 8.93 times the fundamental), the higher ones dying sooner.
class BellTone {
 public:
  struct Settings {
    double midi;
    // How long the fundamental takes to fall by a factor e.
    double decaySeconds;
    // The weight of the upper partials, 0 (a pure tone) to 1 (a bright glockenspiel).
    double brightness;
  };

  static std::vector<float> Render(const Settings& settings);
};

}  // namespace assetgen::sound
