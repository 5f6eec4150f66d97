#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class TweenEngine;

// Recycles the engine's tweens or chains so that the busy moments of play allocate nothing. Items keep
// their addresses for the life of the pool, which is what lets a stale handle check an item safely. The
// pool grows when more are wanted at once than it was sized for, and says so once.
template <class Item>
class TweenPool {
 public:
  TweenPool(TweenEngine& engine, std::string kind) : engine_(engine), kind_(std::move(kind)) {}

  void Reserve(int count) {
    capacity_ = count < 0 ? 0 : static_cast<std::size_t>(count);
    items_.reserve(capacity_);
    free_.reserve(capacity_);
    while (items_.size() < capacity_) free_.push_back(Make());
  }

  Item& Acquire() {
    if (free_.empty()) {
      if (capacity_ > 0 && items_.size() == capacity_) {
        Log::Warning("More than " + std::to_string(capacity_) + " " + kind_ +
                     " at once: the pool grows past the size set at start-up");
      }
      return *Make();
    }
    Item* item = free_.back();
    free_.pop_back();
    return *item;
  }

  void Release(Item& item) { free_.push_back(&item); }

 private:
  Item* Make() {
    items_.push_back(std::make_unique<Item>(engine_));
    return items_.back().get();
  }

  TweenEngine& engine_;
  std::string kind_;
  std::size_t capacity_ = 0;
  std::vector<std::unique_ptr<Item>> items_;
  std::vector<Item*> free_;
};

}  // namespace engine
