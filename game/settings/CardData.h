#pragma once

#include <string>

#include "engine/core/JsonRecord.h"

namespace game {

// One card of a stored table spot.
struct CardData {
  std::string name;
  int order = 0;
  bool isFacedUp = false;

  template <class V>
  void Fields(V& v) {
    using enum engine::JsonPresence;
    v("name", name, REQUIRED);
    v("order", order, REQUIRED);
    v("isFacedUp", isFacedUp, REQUIRED);
  }

  bool operator==(const CardData&) const = default;
};

}  // namespace game
