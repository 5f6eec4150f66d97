/*
 * Writes every score event of a spot into the shared log instead of counting points. As sounds and
 * spot callbacks can go into the same log, a test can check their order against the score.
 */
#pragma once

#include <string>

#include "game/scoring/IGameScoreHandler.h"
#include "tests/game/support/EventLog.h"

namespace game::testing {

// One per spot, so that the log tells which spot scored.
class RecordingScoreHandler : public IGameScoreHandler {
 public:
  RecordingScoreHandler(EventLog& log, std::string spotName) : log_(log), spot_(std::move(spotName)) {}

  void OnMoveCard() override { Note("OnMoveCard"); }
  void OnMoveCardToFoundation() override { Note("OnMoveCardToFoundation"); }
  void OnRemoveCardFromFoundation() override { Note("OnRemoveCardFromFoundation"); }
  void OnPileCardReveal() override { Note("OnPileCardReveal"); }
  void OnPutWasteCardOnTable() override { Note("OnPutWasteCardOnTable"); }
  void OnActivateTip() override { Note("OnActivateTip"); }
  void OnActivateUndo() override { Note("OnActivateUndo"); }
  void OnActivateMagicWand() override { Note("OnActivateMagicWand"); }
  // The draw mode is not logged, so both modes leave the same line.
  void OnReplenishStock(DrawMode) override { Note("OnReplenishStock"); }

 private:
  // The line reads like "Pile2:score:OnMoveCard", which tests match by its ":score:" part.
  void Note(const char* event) { log_.push_back(spot_ + ":score:" + event); }

  EventLog& log_;
  std::string spot_;
};

}  // namespace game::testing
