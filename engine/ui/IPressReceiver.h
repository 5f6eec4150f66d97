#pragma once

namespace engine::ui {

// Told when a finger starts and stops holding it down: held is true from the press until the release,
// the cancel, the finger leaving it, or a drag taking over. Controls show their pressed look from this.
class IPressReceiver {
 public:
  virtual void OnPressChanged(bool held) = 0;

 protected:
  ~IPressReceiver() = default;
};

}  // namespace engine::ui
