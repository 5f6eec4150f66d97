/*
 * Draws repeatable pseudo-random numbers from one state shared by the whole program. Seeding
 * replaces that state and NextWord advances it one step; both Range overloads and Value are built
 * on its words. The number and order of draws therefore matter: one extra draw shifts every result
 * after it until the next seeding.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <bit>
#include <random>

namespace engine {

namespace {

using State = std::array<std::uint32_t, 4>;

std::uint64_t SplitMix64(std::uint64_t& counter) {
  std::uint64_t z = (counter += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

State StateFromSeed(int seed) {
  // Going through uint32_t prevents sign extension: seed -1 starts the counter at 4294967295, not
  // at 2^64 - 1.
  std::uint64_t counter = static_cast<std::uint32_t>(seed);
  const std::uint64_t first = SplitMix64(counter);
  const std::uint64_t second = SplitMix64(counter);
  return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(first >> 32),
          static_cast<std::uint32_t>(second), static_cast<std::uint32_t>(second >> 32)};
}

State& SharedState() {
  static State state = StateFromSeed(Random::START_SEED);
  return state;
}

constexpr std::uint32_t VALUE_BITS = 24;
constexpr float VALUE_STEPS = static_cast<float>((1U << VALUE_BITS) - 1U);

}  // namespace

void Random::InitState(int seed) { SharedState() = StateFromSeed(seed); }

void Random::InitStateFromEntropy() {
  std::random_device entropy;
  InitState(static_cast<int>(entropy()));
}

void Random::Reset() { InitState(START_SEED); }

std::uint32_t Random::NextWord() {
  State& s = SharedState();
  const std::uint32_t result = std::rotl(s[1] * 5U, 7) * 9U;
  // Saved before s[1] changes. The steps below read one another's results, so their order is part
  // of the sequence.
  const std::uint32_t shifted = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= shifted;
  s[3] = std::rotl(s[3], 11);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The widest range, INT_MIN to INT_MAX, still fits: its span is 2^32 - 1.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  std::uint64_t product = static_cast<std::uint64_t>(NextWord()) * span;
  auto low = static_cast<std::uint32_t>(product);
  // The threshold is always below span, so a larger low half skips the modulo. For span 6 the
  // threshold is 4: low halves 0 to 3 are drawn again.
  if (low < span) {
    // 2^32 mod span products would fall into some outcomes once more than others: draw again.
    const std::uint32_t threshold = (0U - span) % span;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(NextWord()) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float t = Value();
  // Returned directly, since min + (max - min) can round to something other than max.
  if (t >= 1.0f) return maxInclusive;
  const float value = minInclusive + (maxInclusive - minInclusive) * t;
  // Rounding of the sum may step just past an end; the promise is the closed range.
  return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

// A float holds 24-bit integers exactly, so neither k nor the divisor 16777215 is rounded before
// the division.
float Random::Value() { return static_cast<float>(NextWord() >> (32U - VALUE_BITS)) / VALUE_STEPS; }

}  // namespace engine
