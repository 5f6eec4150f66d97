/*
 * Switches the sections of the settings screen between two presets, both run through Display with
 * one flag. Over a match the match actions and visual choices go on and the version goes off;
 * otherwise it is the reverse. Help is switched on either way, so a preset never depends on the
 * one before it for these sections.
 */
#include "game/screens/settings/ConfigurationScreenViewHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/BuildKind.h"
#include "engine/ui/Text.h"
#include "game/localization/GameStringsLoader.h"
#include "game/screens/settings/ConfigurationHelpSectionViewHandler.h"
#include "game/screens/settings/ConfigurationSettingsSectionViewHandler.h"
#include "game/screens/settings/ConfigurationVersionSectionViewHandler.h"
#include "game/screens/settings/MatchActionsView.h"

namespace game {

void ConfigurationScreenViewHandler::OnFirstFrame() {
  if (titleText != nullptr) titleText->SetText(GameStringsLoader::GetGameStrings().Menu);
}

void ConfigurationScreenViewHandler::DisplayGameSettingsPreset() { Display(true); }

void ConfigurationScreenViewHandler::DisplayApplicationSettingsPreset() { Display(false); }

void ConfigurationScreenViewHandler::Display(bool overMatch) {
  if (configurationHelpSectionViewHandler != nullptr)
    configurationHelpSectionViewHandler->Object().SetActive(true);
  if (configurationVersionSectionViewHandler != nullptr)
    configurationVersionSectionViewHandler->Object().SetActive(!overMatch);
  if (matchActionsView != nullptr) matchActionsView->SetVisibility(overMatch);
  ConfigurationSettingsSectionViewHandler* settings = configurationSettingsSectionViewHandler;
  // Without a settings section, the help, version and match action parts have already been
  // switched; only the visual choices and the seed are left out.
  if (settings == nullptr) return;
  settings->SetVisualEnable(overMatch);
  // A player's build keeps the seed's row as the scene made it.
  if (engine::BuildKind::IsDevelopment()) settings->SetGameSeedEnable(overMatch);
}

}  // namespace game
