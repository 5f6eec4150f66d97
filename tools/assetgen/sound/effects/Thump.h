#pragma once

#include <vector>

namespace assetgen::sound {

// A soft low knock: a sine whose pitch falls quickly from its start to its rest, the body of
// anything landing on something padded, from a kick drum's felt beater to a card on the table.
class Thump {
 public:
  struct Settings {
    double startHertz;
    double endHertz;
    // How fast the pitch settles: the time for its fall to shrink by a factor e.
    double dropSeconds;
    double decaySeconds;
  };

  static std::vector<float> Render(const Settings& settings);
};

}  // namespace assetgen::sound
