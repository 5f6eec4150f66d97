#pragma once

#include <cstdint>
#include <vector>

namespace assetgen::sound {

// The tiny crack of a card's edge or face: a millisecond or two of bright noise with a short
// resonant ring, the stiffness of the card.
class PaperTick {
 public:
  struct Settings {
    // Everything below this is cut: higher is crisper and thinner.
    double brightHertz;
    double decaySeconds;
    double ringHertz;
    // How much of the ring against the crack, 0 to 1.
    double ringAmount;
  };

  static std::vector<float> Render(const Settings& settings, std::uint64_t seed);
};

}  // namespace assetgen::sound
