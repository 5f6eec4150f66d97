#pragma once

#include <functional>
#include <utility>

#include "engine/core/Component.h"

namespace game {

// The match clock: counts the seconds of play up, or, when the edition sets a time limit, down from the
// limit to 0. It runs while the component is enabled and follows the engine's scaled frame time, so the
// global pause below holds it too.
class GameTimeController : public engine::Component {
 public:
  // Elapsed time, or under a limit the time that remains.
  float CurrentTime() const { return static_cast<float>(currentTime); }
  // Runs once when a limited clock reaches 0; a new callback has to be set for a further run.
  void SetOnTimesUp(std::function<void()> callback) { onTimesUp = std::move(callback); }

  void Load(float timeInSeconds) { currentTime = timeInSeconds; }
  void ResetToDefault();
  void PauseTimer() { SetEnabled(false); }
  void ResumeTimer() { SetEnabled(true); }

  // Freezes everything that runs on scaled time, this clock included.
  void PauseGame();
  void ResumeGame();

  // Scaled seconds until the clock next shows another whole second.
  double SecondsToNextWholeSecond() const;
  // A limited clock runs out even on a table left alone: it wakes the frame loop for that moment.
  engine::FrameDemand NeedsFrame() const override;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  std::function<void()> onTimesUp;
  // Summed in double precision: a single-precision sum of sixtieths of a second is seconds off after an
  // hour of play.
  double currentTime = 0;
  // The time scale to go back to; 1 when the game was never paused.
  float currentTimeScale = 1;
  float timeLimit = -1;
  bool timeLimitEnabled = false;
  // A second pause must not remember the frozen scale of the first, or the game could never resume.
  bool gamePaused = false;
};

}  // namespace game
