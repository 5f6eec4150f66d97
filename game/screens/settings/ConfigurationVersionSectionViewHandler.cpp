/*
 * Puts the localized heading and the engine's version text into their labels; only the heading
 * comes from the game's strings.
 */
#include "game/screens/settings/ConfigurationVersionSectionViewHandler.h"

#include "engine/platform/ApplicationVersion.h"
#include "engine/ui/Text.h"
#include "game/localization/GameStringsLoader.h"

namespace game {

void ConfigurationVersionSectionViewHandler::LoadStaticTexts() {
  if (headerText != nullptr) headerText->SetText(GameStringsLoader::GetGameStrings().Version);
  if (versionText != nullptr) versionText->SetText(engine::ApplicationVersion::Text());
}

}  // namespace game
