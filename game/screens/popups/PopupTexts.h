#pragma once

#include <string>

namespace game {

// What one popup writes into its layout; a notice has no negative button.
struct PopupTexts {
  std::string title;
  std::string message;
  std::string positive;
  std::string negative;
};

}  // namespace game
