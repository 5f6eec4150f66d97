/*
 * Reads and writes the suggestion form through widgets the scene may leave out: a setter then does
 * nothing and a getter gives an empty string. A send is bracketed by showLoader and hideLoader,
 * which switch the button and its label together.
 */
#include "game/screens/popups/SendSuggestionPopupUIHandler.h"

namespace game {

void SendSuggestionPopupUIHandler::SetEmailInputPlaceHolder(const std::string& text) {
  if (emailPlaceholder != nullptr) emailPlaceholder->SetText(text);
}

void SendSuggestionPopupUIHandler::SetSuggestionInputPlaceHolder(const std::string& text) {
  if (suggestionPlaceholder != nullptr) suggestionPlaceholder->SetText(text);
}

void SendSuggestionPopupUIHandler::SetEmailInputText(const std::string& text) {
  if (EmailInput != nullptr) EmailInput->SetText(text);
}

void SendSuggestionPopupUIHandler::SetSuggestionInputText(const std::string& text) {
  if (SuggestionInput != nullptr) SuggestionInput->SetText(text);
}

// A missing field reads the same as an empty one, so the caller cannot tell them apart.
std::string SendSuggestionPopupUIHandler::GetEmailInputText() const {
  return EmailInput != nullptr ? EmailInput->GetText() : std::string();
}

std::string SendSuggestionPopupUIHandler::GetSuggestionInputText() const {
  return SuggestionInput != nullptr ? SuggestionInput->GetText() : std::string();
}

void SendSuggestionPopupUIHandler::showLoader(const std::string& message) {
  if (sendButton != nullptr) sendButton->SetInteractable(false);
  SetPositiveButtonText(message);
}

// The caller must pass the label to go back to, since showLoader keeps no copy of the text it
// replaces.
void SendSuggestionPopupUIHandler::hideLoader(const std::string& message) {
  if (sendButton != nullptr) sendButton->SetInteractable(true);
  SetPositiveButtonText(message);
}

}  // namespace game
