#include "game/solver/PositionKey.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace game::solver {

namespace {

// The 64-bit finalizer of a well-known mixing function: every input bit reaches every output bit.
std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

constexpr std::uint64_t SEED_HIGH = 0x9e3779b97f4a7c15ULL;
constexpr std::uint64_t SEED_LOW = 0xd1b54a32d192ed03ULL;

struct Words {
  std::uint64_t w[3];
};

template <typename Bytes>
Words WordsOf(const Bytes& bytes) {
  static_assert(sizeof(Bytes) <= sizeof(Words));
  Words words{};
  std::memcpy(words.w, &bytes, sizeof(Bytes));
  return words;
}

std::pair<std::uint64_t, std::uint64_t> HashWords(const Words& words) {
  std::uint64_t high = SEED_HIGH;
  std::uint64_t low = SEED_LOW;
  for (std::uint64_t word : words.w) {
    high = Mix(high ^ word) + 0x632be59bd9b4e019ULL;
    low = Mix(low + word * 0x8cb92ba72f3d8dd7ULL) ^ (low >> 29);
  }
  return {high, low};
}

// Tapping from an empty waste visits 0, d, 2d ... up to the whole row and starts again: every count on that
// round reaches every other. A count off it comes before the round and reaches it, but not back.
std::uint64_t RoundWasteCount(const SolverState& state, int drawCount) {
  const int count = state.wasteCount;
  return count % drawCount == 0 || count == state.talonCount ? 0 : static_cast<std::uint64_t>(count);
}

}  // namespace

PositionKey PositionKey::Of(const SolverState& state, int drawCount) {
  static_assert(sizeof(SolverPile) == 24 && sizeof(state.talon) == 24);
  std::array<std::pair<std::uint64_t, std::uint64_t>, SolverState::PILES> piles;
  for (std::size_t i = 0; i < piles.size(); ++i) piles[i] = HashWords(WordsOf(state.piles[i]));
  std::sort(piles.begin(), piles.end());
  const auto [talonHigh, talonLow] = HashWords(WordsOf(state.talon));
  std::uint64_t rest = 0;
  std::memcpy(&rest, state.foundations.data(), state.foundations.size());
  rest =
      (rest << 32) | (static_cast<std::uint64_t>(state.talonCount) << 8) | RoundWasteCount(state, drawCount);
  PositionKey key{Mix(talonHigh ^ rest), Mix(talonLow + rest * 0x9fb21c651e98df25ULL)};
  for (const auto& [high, low] : piles) {
    key.high = Mix(key.high ^ high) * 0xbf58476d1ce4e5b9ULL + 1;
    key.low = Mix(key.low + low) ^ (key.low >> 31);
  }
  // The empty key marks a free slot of the cache.
  if (key.IsEmpty()) key.low = 1;
  return key;
}

PositionKey PositionKey::WithContext(std::uint32_t context) const {
  if (context == 0) return *this;
  PositionKey key{Mix(high ^ (context * 0x94d049bb133111ebULL)), Mix(low + context) ^ high};
  if (key.IsEmpty()) key.low = 1;
  return key;
}

}  // namespace game::solver
