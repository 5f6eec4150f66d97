#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace game {

// The stored form of one player movement, an element of the history under "PLAYER_MOVEMENTS". Cards and
// spots are kept by name; the live movement finds them again by those names when a match resumes.
struct PlayerMovementRecord {
  std::vector<std::string> carsdName;
  std::string oldTableSpotName;
  std::string newTableSpotName;
  int playerMovementType = 0;
  bool needsFlip = false;
  int oldCardOrder = 0;

  template <class V>
  void Fields(V& v) {
    using enum engine::JsonPresence;
    v("carsdName", carsdName, REQUIRED);
    v("oldTableSpotName", oldTableSpotName, REQUIRED);
    v("newTableSpotName", newTableSpotName, REQUIRED);
    v("playerMovementType", playerMovementType, REQUIRED);
    v("needsFlip", needsFlip, REQUIRED);
    v("oldCardOrder", oldCardOrder, REQUIRED);
  }

  bool operator==(const PlayerMovementRecord&) const = default;
};

}  // namespace game
