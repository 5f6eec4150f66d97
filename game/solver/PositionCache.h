#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/solver/PositionKey.h"

namespace game::solver {

// The positions the searches of one question have met, in an open-addressed table that doubles at half full.
// Each position remembers the last search that met it, the order in which that search came to it, whether
// that search is still deciding it, and whether it was proved lost: a position proved lost stays lost for
// every later search of the same question, while one merely met by an earlier, narrower search is searched
// again.
class PositionCache {
 public:
  struct Entry {
    PositionKey key;
    std::uint32_t search = 0;
    // Positions of one search counted in the order it came to them.
    std::uint32_t order = 0;
    // Still waiting for the positions it leads back to.
    bool open = false;
    bool lost = false;
  };

  PositionCache();
  // The position's entry, made for this search if it is new to it (then `search` is not yet set). Valid until
  // the next call.
  Entry& Visit(PositionKey key, std::uint32_t search, bool& isNew);
  // Null for a key never visited. Valid until the next visit.
  Entry* Find(PositionKey key);
  // Forgets every key. A table grown by a hard search is given back, so that the next easy one neither pays
  // for clearing it nor keeps its memory.
  void Clear();
  std::size_t Size() const { return size_; }
  std::size_t MemoryBytes() const { return slots_.capacity() * sizeof(Entry); }

 private:
  Entry& Slot(PositionKey key);
  void Grow();

  std::vector<Entry> slots_;
  std::size_t size_ = 0;
};

}  // namespace game::solver
