#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Whether the app is paused (sent to the background, or its window minimised), the changes of this frame,
// and the parties told at the moment it happens (the preference store flushes there).
class AppLifecycle {
 public:
  using PauseListener = std::function<void(bool paused)>;

  void BeginFrame();
  // Repeated reports of the same state (the phone's background event and its window minimising) count once.
  void Pause();
  void Resume();

  bool Paused() const { return paused_; }
  bool PausedThisFrame() const { return pausedThisFrame_; }
  bool ResumedThisFrame() const { return resumedThisFrame_; }

  // Returns an id for RemovePauseListener.
  int AddPauseListener(PauseListener listener);
  void RemovePauseListener(int id);

 private:
  void Tell(bool paused);

  bool paused_ = false;
  bool pausedThisFrame_ = false;
  bool resumedThisFrame_ = false;
  int nextListenerId_ = 1;
  std::vector<std::pair<int, PauseListener>> listeners_;
};

}  // namespace engine
