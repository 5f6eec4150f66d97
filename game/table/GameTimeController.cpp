#include "game/table/GameTimeController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/settings/ProjectConfiguration.h"

namespace game {

void GameTimeController::OnCreated() {
  timeLimit = ProjectConfiguration::GameFlavor().GameTimeLimitInSeconds;
  timeLimitEnabled = timeLimit > 0;
  ResetToDefault();
  // The clock waits for a table to be ready before it counts.
  PauseTimer();
}

void GameTimeController::ResetToDefault() { currentTime = timeLimitEnabled ? timeLimit : 0; }

void GameTimeController::PauseGame() {
  if (gamePaused) return;
  gamePaused = true;
  currentTimeScale = engine::Time::TimeScale();
  engine::Time::SetTimeScale(0);
}

void GameTimeController::ResumeGame() {
  gamePaused = false;
  engine::Time::SetTimeScale(currentTimeScale);
}

double GameTimeController::SecondsToNextWholeSecond() const {
  const double seconds =
      timeLimitEnabled ? currentTime - std::floor(currentTime) : std::floor(currentTime) + 1 - currentTime;
  return seconds > 0 ? seconds : 1;
}

engine::FrameDemand GameTimeController::NeedsFrame() const {
  if (!timeLimitEnabled) return engine::FrameDemand::None();
  return engine::FrameDemand::AtScaled(engine::Time::SinceStart() + currentTime);
}

void GameTimeController::OnFrame() {
  const double deltaTime = engine::Time::DeltaTime();
  if (!timeLimitEnabled) {
    currentTime += deltaTime;
    return;
  }
  currentTime -= deltaTime;
  if (currentTime > 0) return;
  currentTime = 0;
  // Stopped and cleared before the callback runs, so that a callback may restart the clock or set a new
  // callback without this frame undoing it.
  PauseTimer();
  if (std::function<void()> timesUp = std::exchange(onTimesUp, nullptr)) timesUp();
}

}  // namespace game
