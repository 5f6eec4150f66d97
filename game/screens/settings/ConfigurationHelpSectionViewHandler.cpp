/*
 * Writes the help heading and the rules button's label from the loaded strings, skipping either
 * text that is not set.
 */
#include "game/screens/settings/ConfigurationHelpSectionViewHandler.h"

#include "engine/ui/Text.h"
#include "game/localization/GameStringsLoader.h"

namespace game {

void ConfigurationHelpSectionViewHandler::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  if (headerText != nullptr) headerText->SetText(strings.Help);
  if (rulesText != nullptr) rulesText->SetText(strings.Rules);
}

}  // namespace game
