#pragma once

#include <string_view>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "game/settings/GameFlavor.h"
#include "game/settings/GameFlavorId.h"

namespace game {

// The editions' feature sets and which edition this build is; data, so that one build serves every edition.
struct GameFlavorDatabase {
  static constexpr std::string_view PATH = "Databases/GameFlavor";

  GameFlavorId CurrentGameFlavor = GameFlavorId::ARDENT;
  std::vector<GameFlavor> GameFlavors;

  template <class V>
  void Fields(V& v) {
    using enum engine::JsonPresence;
    v("CurrentGameFlavor", CurrentGameFlavor, REQUIRED);
    v("GameFlavors", GameFlavors, REQUIRED);
  }

  // Throws engine::MissingResource when the resource is missing or damaged.
  static GameFlavorDatabase Load();

  // The first record of the edition in array order, or null when there is none.
  const GameFlavor* FindFirst(GameFlavorId flavor) const;
};

}  // namespace game
