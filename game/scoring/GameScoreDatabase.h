#pragma once

#include <string_view>

#include "engine/core/JsonRecord.h"
#include "game/scoring/GameScore.h"

namespace game {

// The point table in use, a data resource so that points can be tuned without a new build.
struct GameScoreDatabase {
  static constexpr std::string_view PATH = "Databases/GameScore";

  // Required, so that a misspelt top-level member stops start-up instead of silently scoring by the
  // table's own values.
  game::GameScore GameScore;

  template <class V>
  void Fields(V& v) {
    v("GameScore", GameScore, engine::JsonPresence::REQUIRED);
  }

  // Throws engine::MissingResource, naming the path, when the resource is missing or damaged: the game
  // cannot score a match without it.
  static GameScoreDatabase Load();
};

}  // namespace game
