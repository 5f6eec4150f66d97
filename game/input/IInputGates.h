#pragma once

namespace game {

// The process-wide gates that keep the player's touches and buttons out while the table is busy.
class IInputGates {
 public:
  virtual ~IInputGates() = default;

  virtual void DisableUIInput() = 0;
  virtual void EnableUIInput() = 0;
  virtual void DisableCardInput() = 0;
  virtual void EnableCardInput() = 0;
  virtual bool IsUIInputEnabled() const = 0;
};

}  // namespace game
