#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/screens/popups/PopupUIHandler.h"

namespace game {

// The suggestion form's view: an e-mail field, a suggestion field and the send button, which stops
// reacting while a send is under way.
class SendSuggestionPopupUIHandler : public PopupUIHandler {
 public:
  engine::ui::InputField* EmailInput = nullptr;
  engine::ui::InputField* SuggestionInput = nullptr;
  engine::ui::Button* sendButton = nullptr;
  // The hint texts shown while a field is empty.
  engine::ui::Text* emailPlaceholder = nullptr;
  engine::ui::Text* suggestionPlaceholder = nullptr;

  void SetEmailInputPlaceHolder(const std::string& text);
  void SetSuggestionInputPlaceHolder(const std::string& text);
  void SetEmailInputText(const std::string& text);
  void SetSuggestionInputText(const std::string& text);
  std::string GetEmailInputText() const;
  std::string GetSuggestionInputText() const;

  // Busy: the send button stops reacting and shows the message.
  void showLoader(const std::string& message);
  void hideLoader(const std::string& message);
};

}  // namespace game
