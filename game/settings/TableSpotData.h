#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "game/settings/CardData.h"

namespace game {

// One stored table spot: its object name and its cards, bottom first.
struct TableSpotData {
  std::string name;
  std::vector<CardData> cards;

  template <class V>
  void Fields(V& v) {
    using enum engine::JsonPresence;
    v("name", name, REQUIRED);
    v("cards", cards, REQUIRED);
  }

  bool operator==(const TableSpotData&) const = default;
};

}  // namespace game
