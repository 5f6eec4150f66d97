#pragma once

#include <cstdint>

namespace engine {

// The one pseudo-random generator of the program. A seed must give the same deal on every platform and
// compiler, so the algorithm and the range reductions are our own and fixed:
// - the generator is xoshiro128** (32-bit output, 128-bit state);
// - InitState turns the 32-bit seed (its two's-complement bit pattern) into the state with four words of
//   splitmix64, which never yields the all-zero state the generator cannot leave;
// - integer ranges use the 64-bit multiply-shift reduction with rejection of the few low products that
//   would bias it, so every value of a range is exactly equally likely;
// - Value() takes the top 24 bits of a draw, k, and returns k / (2^24 - 1): both 0 and 1 can come out.
// Changing any of these changes every stored game seed's deal; the tests pin the first draws.
class Random {
 public:
  // The state the program starts in, and the one Reset returns to.
  static constexpr int START_SEED = 0;

  static void InitState(int seed);
  // A fixed start state would give the same first match on every launch: the runtime seeds from the
  // system's entropy source once at start-up.
  static void InitStateFromEntropy();
  static void Reset();

  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty, without drawing.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform in [minInclusive, maxInclusive], both ends included.
  static float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1], both ends included.
  static float Value();

 private:
  static std::uint32_t NextWord();
};

}  // namespace engine
