#pragma once

#include <string_view>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/localization/GameStrings.h"
#include "game/screens/popups/PopupUIHandler.h"

namespace game {

// The debug form's view: a game seed field and the always-auto-completable switch, each with its label.
class DebugModePopupUIHandler : public PopupUIHandler {
 public:
  engine::ui::Text* gameSeedText = nullptr;
  engine::ui::Text* autoCompleteText = nullptr;
  engine::ui::InputField* inputField = nullptr;
  engine::ui::Toggle* alwaysAutoCompletableToggle = nullptr;

  // The labels of the two fields, written once when the view is made.
  void WriteFieldLabels(const GameStrings& strings);

  // The field read as a signed 32-bit decimal number; 0 for anything else.
  int GameSeedInput() const;
  bool AlwaysAutoCompletableToogle() const;

  // Surrounding spaces are allowed; a sign, digits and nothing more, within the 32-bit range.
  static int ReadGameSeed(std::string_view text);
};

}  // namespace game
