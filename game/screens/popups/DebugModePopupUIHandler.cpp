/*
 * Turns the debug form's controls into plain values, with 0 or false standing in for a control
 * that is not set.
 */
#include "game/screens/popups/DebugModePopupUIHandler.h"

#include <charconv>
#include <cstdint>

namespace game {

void DebugModePopupUIHandler::WriteFieldLabels(const GameStrings& strings) {
  if (gameSeedText != nullptr) gameSeedText->SetText(strings.GameSeedPopupMessage);
  if (autoCompleteText != nullptr) autoCompleteText->SetText(strings.AutoCompletePopupTitle);
}

int DebugModePopupUIHandler::GameSeedInput() const {
  return inputField != nullptr ? ReadGameSeed(inputField->GetText()) : 0;
}

bool DebugModePopupUIHandler::AlwaysAutoCompletableToogle() const {
  return alwaysAutoCompletableToggle != nullptr && alwaysAutoCompletableToggle->IsOn();
}

// " +42 " is trimmed, loses its plus and gives 42. "+-5" keeps its plus, which from_chars rejects,
// so it gives 0. A typed 0 cannot be told from a failed read.
int DebugModePopupUIHandler::ReadGameSeed(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but not a plus.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use and still reports success, so "12a" is
  // refused only by the end check; 2147483648 is refused by the range error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace game
