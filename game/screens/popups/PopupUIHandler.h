#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

// The texts of one popup layout. A layout without one of them (the loading layout has only a message)
// leaves that field empty and its setter does nothing.
class PopupUIHandler : public engine::Component {
 public:
  engine::ui::Text* popupTitle = nullptr;
  engine::ui::Text* popupMessage = nullptr;
  engine::ui::Text* popupPositiveButton = nullptr;
  engine::ui::Text* popupNegativeButton = nullptr;

  void SetTitle(const std::string& text) { Write(popupTitle, text); }
  void SetMessage(const std::string& text) { Write(popupMessage, text); }
  void SetPositiveButtonText(const std::string& text) { Write(popupPositiveButton, text); }
  void SetNegativeButtonText(const std::string& text) { Write(popupNegativeButton, text); }

 private:
  static void Write(engine::ui::Text* target, const std::string& text) {
    if (target != nullptr) target->SetText(text);
  }
};

}  // namespace game
