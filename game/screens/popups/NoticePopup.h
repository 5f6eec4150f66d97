#pragma once

#include <string>

#include "game/screens/popups/BasePopup.h"

namespace game {

// A notice on the OK layout under the warning title: its one button and its close control both hide it.
class NoticePopup : public BasePopup {
 public:
  NoticePopup(const GameStrings& strings, engine::SceneObject& layout, std::string message);

  void ShowPopup() override;

 private:
  PopupUIHandler* popupUIHandler = nullptr;
  PopupEvents* popupEvents = nullptr;
  std::string message_;
};

}  // namespace game
