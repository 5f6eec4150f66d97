#include "game/solver/PositionCache.h"

#include <algorithm>

namespace game::solver {

namespace {
constexpr std::size_t INITIAL_SLOTS = std::size_t{1} << 16;
}  // namespace

PositionCache::PositionCache() : slots_(INITIAL_SLOTS) {}

bool PositionCache::Insert(PositionKey key) {
  if ((size_ + 1) * 2 > slots_.size()) Grow();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = key.high & mask;; slot = (slot + 1) & mask) {
    PositionKey& here = slots_[slot];
    if (here.IsEmpty()) {
      here = key;
      ++size_;
      return true;
    }
    if (here == key) return false;
  }
}

void PositionCache::Clear() {
  if (slots_.size() > INITIAL_SLOTS) {
    std::vector<PositionKey>(INITIAL_SLOTS).swap(slots_);
  } else {
    std::fill(slots_.begin(), slots_.end(), PositionKey{});
  }
  size_ = 0;
}

void PositionCache::Grow() {
  std::vector<PositionKey> old(slots_.size() * 2);
  old.swap(slots_);
  size_ = 0;
  for (const PositionKey& key : old)
    if (!key.IsEmpty()) Insert(key);
}

}  // namespace game::solver
