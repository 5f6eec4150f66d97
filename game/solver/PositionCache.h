#pragma once

#include <cstddef>
#include <vector>

#include "game/solver/PositionKey.h"

namespace game::solver {

// The positions one search has already seen, in an open-addressed table that doubles at half full.
class PositionCache {
 public:
  PositionCache();
  // False when the key was already there.
  bool Insert(PositionKey key);
  // Forgets every key. A table grown by a hard search is given back, so that the next easy one neither pays
  // for clearing it nor keeps its memory.
  void Clear();
  std::size_t Size() const { return size_; }
  std::size_t MemoryBytes() const { return slots_.capacity() * sizeof(PositionKey); }

 private:
  void Grow();

  std::vector<PositionKey> slots_;
  std::size_t size_ = 0;
};

}  // namespace game::solver
