/*
 * Turns pause and resume reports into a lasting state, flags for the current frame and calls to
 * listeners. A report acts only when it changes the state, and Tell runs after the flags are set,
 * so a listener already reads the new state. BeginFrame drops the flags but leaves the state
 * standing.
 */
#include "engine/input/AppLifecycle.h"

#include <algorithm>

namespace engine {

void AppLifecycle::BeginFrame() {
  pausedThisFrame_ = false;
  resumedThisFrame_ = false;
}

void AppLifecycle::Pause() {
  if (paused_) return;
  paused_ = true;
  pausedThisFrame_ = true;
  Tell(true);
}

void AppLifecycle::Resume() {
  if (!paused_) return;
  paused_ = false;
  resumedThisFrame_ = true;
  Tell(false);
}

int AppLifecycle::AddPauseListener(PauseListener listener) {
  const int id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void AppLifecycle::RemovePauseListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void AppLifecycle::Tell(bool paused) {
  // A listener may add or remove listeners; one removed before its turn is not called.
  const auto snapshot = listeners_;
  for (const auto& [id, listener] : snapshot) {
    // The live list is searched before each call, since an earlier listener may have removed this
    // one. One added meanwhile is not in the snapshot and waits for the next change.
    const bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
    if (stillListening && listener) listener(paused);
  }
}

}  // namespace engine
