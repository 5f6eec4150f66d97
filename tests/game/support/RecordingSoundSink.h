/*
 * Logs each card sound under a "sound:" prefix, in order with the events of the spots; the log is
 * held by reference and must outlive the sink.
 */
#pragma once

#include "game/resources/SFXRepository.h"
#include "tests/game/support/EventLog.h"

namespace game::testing {

class RecordingSoundSink : public SFXRepository::Sink {
 public:
  explicit RecordingSoundSink(EventLog& log) : log_(log) {}

  void PlayMovingCard() override { log_.push_back("sound:moving-card"); }
  void PlayFlippingCard() override { log_.push_back("sound:flipping-card"); }
  void PlayCardMovedToFoundation() override { log_.push_back("sound:card-to-foundation"); }

 private:
  EventLog& log_;
};

}  // namespace game::testing
