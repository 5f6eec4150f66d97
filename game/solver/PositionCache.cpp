/*
 * Stores positions in a hash table with linear probing, where an empty key marks a free slot.
 * Visit grows the table before it probes, so at least half the slots stay free and the endless
 * loop in Slot finds a match or a gap, for Find as well.
 */
#include "game/solver/PositionCache.h"

#include <algorithm>

namespace game::solver {

namespace {
constexpr std::size_t INITIAL_SLOTS = std::size_t{1} << 16;
}  // namespace

PositionCache::PositionCache() : slots_(INITIAL_SLOTS) {}

PositionCache::Entry& PositionCache::Slot(PositionKey key) {
  // The slot count is a power of two, so this mask wraps the probe: with 65536 slots, slot 65535
  // is followed by 0.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = key.high & mask;; slot = (slot + 1) & mask) {
    Entry& here = slots_[slot];
    if (here.key.IsEmpty() || here.key == key) return here;
  }
}

PositionCache::Entry& PositionCache::Visit(PositionKey key, std::uint32_t search, bool& isNew) {
  if ((size_ + 1) * 2 > slots_.size()) Grow();
  Entry& entry = Slot(key);
  if (entry.key.IsEmpty()) {
    entry.key = key;
    ++size_;
    isNew = true;
  } else {
    isNew = !entry.lost && entry.search != search;
  }
  return entry;
}

PositionCache::Entry* PositionCache::Find(PositionKey key) {
  Entry& entry = Slot(key);
  return entry.key.IsEmpty() ? nullptr : &entry;
}

void PositionCache::Clear() {
  if (slots_.size() > INITIAL_SLOTS) {
    std::vector<Entry>(INITIAL_SLOTS).swap(slots_);
  } else {
    std::fill(slots_.begin(), slots_.end(), Entry{});
  }
  size_ = 0;
}

void PositionCache::Grow() {
  std::vector<Entry> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Entry& entry : old)
    if (!entry.key.IsEmpty()) Slot(entry.key) = entry;
}

}  // namespace game::solver
