/*
 * Puts stored settings on the switches and visual choices, and passes the listeners for flips down
 * to the switches. The direction matters: values come in through LoadConfiguration and the style
 * selectors, flips go out through the listeners, and nothing is kept here. Values are written only
 * to controls that are active in the scene, while listeners and fixed texts reach hidden ones too.
 * A part that is not set is skipped without affecting the others.
 */
#include "game/screens/settings/ConfigurationSettingsSectionViewHandler.h"

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/localization/GameStringsLoader.h"
#include "game/screens/controls/CustomToggle.h"
#include "game/screens/controls/UISelector.h"
#include "game/screens/settings/VisualConfigurationView.h"
#include "game/settings/Configuration.h"
#include "game/table/Deck.h"

namespace game {

namespace {

void Show(engine::ui::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

// Null counts as not shown, so a true result also tells the caller that the pointer can be used.
// An active part under an inactive parent is hidden as well.
bool Shown(const engine::Component* part) { return part != nullptr && part->Object().ActiveInHierarchy(); }

void ShowStored(CustomToggle* toggle, bool stored) {
  if (Shown(toggle)) toggle->UpdateToggle(stored);
}

// Unlike ShowStored, this does not ask whether the switch is shown, so one that is hidden now
// still reports its flips once it appears.
void Listen(CustomToggle* toggle, std::function<void(bool)> action) {
  if (toggle != nullptr) toggle->SetToggleUpdateListener(std::move(action));
}

}  // namespace

// ConfigurationScreenEvents calls this before it sets the listeners; called afterwards, showing a
// stored value could be taken for a flip by the player.
void ConfigurationSettingsSectionViewHandler::LoadConfiguration(const Configuration& configuration) {
  ShowStored(moveByTouchToggle, configuration.MoveByTouching);
  ShowStored(rightHandedModeToggle, configuration.RightHandedMode);
  ShowStored(soundEffectsToggle, configuration.SoundEffects);
  ShowStored(backgroundMusicToggle, configuration.BackgroundMusic);
}

// The label is the way to the row, so without it the value is not written either. A label with no
// parent still gets its value updated.
void ConfigurationSettingsSectionViewHandler::SetGameSeedEnable(bool enable) {
  if (gameSeedLabelText == nullptr) return;
  if (engine::Transform* row = gameSeedLabelText->GetTransform().Parent()) row->Object().SetActive(enable);
  // The seed is read only at this moment. When another match has a different seed, the row keeps
  // the old number until this is called again with true.
  if (enable && gameSeedValueText != nullptr) gameSeedValueText->SetText(std::to_string(Deck::GameSeed()));
}

void ConfigurationSettingsSectionViewHandler::SetVisualEnable(bool enable) {
  if (visualContainer != nullptr) visualContainer->SetActive(enable);
}

bool ConfigurationSettingsSectionViewHandler::VisualShown() const { return Shown(visualConfigurationView); }

void ConfigurationSettingsSectionViewHandler::LoadVisualSelectionPreset(
    const CardFaceStyle& cardFaceStyle, const CardBackStyle& cardBackStyle,
    const BackgroundStyle& backgroundStyle) {
  // Hidden, the choices have not been made yet and have nothing to select.
  if (!VisualShown()) return;
  // The tab selector is optional, but the view needs no check of its own: VisualShown has already
  // ruled out null.
  if (visualTabsSelector != nullptr) visualTabsSelector->Select(0);
  visualConfigurationView->SelectCardFaceStyle(cardFaceStyle);
  visualConfigurationView->SelectCardBackStyle(cardBackStyle);
  visualConfigurationView->SelectBackgroundStyle(backgroundStyle);
}

void ConfigurationSettingsSectionViewHandler::SetMoveByTouchingUpdateListener(
    std::function<void(bool)> action) {
  Listen(moveByTouchToggle, std::move(action));
}

void ConfigurationSettingsSectionViewHandler::SetRightHandedModeUpdateListener(
    std::function<void(bool)> action) {
  Listen(rightHandedModeToggle, std::move(action));
}

void ConfigurationSettingsSectionViewHandler::SetSoundEffectsUpdateListener(
    std::function<void(bool)> action) {
  Listen(soundEffectsToggle, std::move(action));
}

void ConfigurationSettingsSectionViewHandler::SetBackgroundMusicUpdateListener(
    std::function<void(bool)> action) {
  Listen(backgroundMusicToggle, std::move(action));
}

// A selection made while the choices are hidden is dropped, not remembered. This is why the screen
// loads the stored styles again once they show; the other two selectors work alike.
void ConfigurationSettingsSectionViewHandler::SelectCardFaceStyle(const CardFaceStyle& style) {
  if (VisualShown()) visualConfigurationView->SelectCardFaceStyle(style);
}

void ConfigurationSettingsSectionViewHandler::SelectCardBackStyle(const CardBackStyle& style) {
  if (VisualShown()) visualConfigurationView->SelectCardBackStyle(style);
}

void ConfigurationSettingsSectionViewHandler::SelectBackgroundStyle(const BackgroundStyle& style) {
  if (VisualShown()) visualConfigurationView->SelectBackgroundStyle(style);
}

// Writes the fixed labels only. The seed's number is left to SetGameSeedEnable, because it depends
// on the match and not on the language.
void ConfigurationSettingsSectionViewHandler::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  Show(headerText, strings.Settings);
  Show(moveByTouchText, strings.MoveByTouch);
  Show(rightHandedModeText, strings.RightHandedMode);
  Show(soundFXText, strings.SoundEffects);
  Show(musicText, strings.BackgroundMusic);
  Show(gameSeedLabelText, strings.GameSeed);
  Show(visualText, strings.Visual);
  Show(tableBackgroundTabText, strings.TableBackground);
  Show(cardFrontTabText, strings.CardFront);
  Show(cardBackTabText, strings.CardBack);
}

}  // namespace game
