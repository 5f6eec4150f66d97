#pragma once

#include "game/table/MatchResults.h"

namespace game {

// The end-of-match screen as the match controller fills it.
class IEndGameScreenEvents {
 public:
  virtual ~IEndGameScreenEvents() = default;

  virtual void LoadResults(const MatchResults& results) = 0;
  virtual void ShowNewRecordMark() = 0;
  virtual void OnUpdateCurrentScore(int score) = 0;
};

}  // namespace game
