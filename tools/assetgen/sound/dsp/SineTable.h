#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace assetgen::sound {

// Oscillators read a table instead of calling sin for every sample: the songs run hundreds of
// voices over more than a minute of audio, and linear interpolation over 4096 points is exact to
// about -130 dB, far below what the encoder keeps. It lives in the header so that the voices'
// inner loops can inline it.
class SineTable {
 public:
  // sin(2π·phase): the phase counts cycles and may be any real number, negative included.
  static float At(double phase) {
    const double position = (phase - std::floor(phase)) * SIZE;
    // A phase a hair below a whole number rounds up to exactly SIZE.
    const int index = std::min(static_cast<int>(position), SIZE - 1);
    const float fraction = static_cast<float>(position - index);
    return TABLE[index] + (TABLE[index + 1] - TABLE[index]) * fraction;
  }

 private:
  static constexpr int SIZE = 4096;

  static std::array<float, SIZE + 1> Build() {
    std::array<float, SIZE + 1> values{};
    for (int i = 0; i <= SIZE; ++i)
      values[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / SIZE));
    return values;
  }

  static inline const std::array<float, SIZE + 1> TABLE = Build();
};

}  // namespace assetgen::sound
