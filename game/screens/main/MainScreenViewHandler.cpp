/*
 * Pushes the stored choices and the look for the hour into the main screen's controls and keeps no
 * copy of either. Each setter writes straight to the control it concerns and skips a single
 * control that is null. Choices travel the other way through listeners, which are handed on to the
 * selector or switch that will call them. The logo is picked once, on the first frame.
 */
#include "game/screens/main/MainScreenViewHandler.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/SystemLocale.h"
#include "engine/render/SpriteLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/GameStringsLoader.h"
#include "game/screens/controls/CustomToggle.h"
#include "game/screens/controls/UIDrawModeSelector.h"

namespace game {

// Two passes are needed because the wanted language may stand after the English entry: one pass
// that settled for English at sight would return too early. A language with no entry falls through
// the first loop and gets the English path. A matching entry is returned even when its path is
// empty, and OnFirstFrame treats that like no entry.
std::string MainScreenViewHandler::GetLogoResourcePath(engine::SystemLanguage language) const {
  for (const LanguageResourcePath& entry : logoResources) {
    if (entry.Language == language) return entry.ResourcePath;
  }
  for (const LanguageResourcePath& entry : logoResources) {
    if (entry.Language == engine::SystemLanguage::ENGLISH) return entry.ResourcePath;
  }
  return {};
}

void MainScreenViewHandler::OnFirstFrame() {
  if (logo != nullptr) {
    const std::string path = GetLogoResourcePath(engine::SystemLocale::Language());
    if (path.empty()) {
      engine::Log::Warning("The main screen has no logo for the player's language, nor an English one");
    } else {
      logo->SetSprite(engine::SpriteLoader::Current().Load(path));
    }
  }
  ViewHandler::OnFirstFrame();
}

void MainScreenViewHandler::ApplyMorningTheme() { ApplyTheme(false); }

void MainScreenViewHandler::ApplyNightTheme() { ApplyTheme(true); }

// Every part is written for both looks, so a switch leaves nothing behind from the look before and
// applying the same one twice changes nothing. Windows and stars are turned on or off as whole
// objects; the others only change colour.
void MainScreenViewHandler::ApplyTheme(bool night) {
  if (cityNightWindows != nullptr) cityNightWindows->Object().SetActive(night);
  if (nightStars != nullptr) nightStars->Object().SetActive(night);
  if (screenBackground != nullptr) screenBackground->SetColor(night ? nightThemeColor : morningThemeColor);
  if (horizonGlow != nullptr) horizonGlow->SetColor(night ? nightGlowColor : morningGlowColor);
  // White leaves a picture's own colours, so the morning also undoes an earlier night tint.
  // Entries are used without a null check, so the list must hold none.
  for (engine::ui::Image* city : cityImages)
    city->SetColor(night ? nightCityTint : engine::Color{1, 1, 1, 1});
}

// The selector and both labels change together, to keep the highlight under the label with the
// chosen colour. Any mode other than ONE lights the draw-three label.
void MainScreenViewHandler::SelectDrawMode(DrawMode drawMode) {
  if (drawModeSelector != nullptr) drawModeSelector->SelectDrawMode(drawMode);
  const bool one = drawMode == DrawMode::ONE;
  if (drawOneModeText != nullptr) drawOneModeText->SetColor(one ? chosenModeTextColor : otherModeTextColor);
  if (drawThreeModeText != nullptr)
    drawThreeModeText->SetColor(one ? otherModeTextColor : chosenModeTextColor);
}

void MainScreenViewHandler::SetDrawModeSelectorListener(std::function<void(DrawMode)> action) {
  if (drawModeSelector != nullptr) drawModeSelector->SetUpdateListener(std::move(action));
}

void MainScreenViewHandler::SelectVegasModeEnable(bool enable) {
  if (vegasToggle != nullptr) vegasToggle->UpdateToggle(enable);
}

void MainScreenViewHandler::SetVegasModeToggleListener(std::function<void(bool)> action) {
  if (vegasToggle != nullptr) vegasToggle->SetToggleUpdateListener(std::move(action));
}

void MainScreenViewHandler::SelectWinnableDealsOnly(bool enable) {
  if (winnableDealsToggle != nullptr) winnableDealsToggle->UpdateToggle(enable);
}

void MainScreenViewHandler::SetWinnableDealsToggleListener(std::function<void(bool)> action) {
  if (winnableDealsToggle != nullptr) winnableDealsToggle->SetToggleUpdateListener(std::move(action));
}

// Leaves the winnable-deals switch alone; SelectWinnableDealsOnly sets that one.
void MainScreenViewHandler::setDefaultValues(DrawMode drawMode, bool vegasMode) {
  SelectDrawMode(drawMode);
  SelectVegasModeEnable(vegasMode);
}

void MainScreenViewHandler::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  if (drawOneModeText != nullptr) drawOneModeText->SetText(strings.DrawOne);
  if (drawThreeModeText != nullptr) drawThreeModeText->SetText(strings.DrawThree);
  if (vegasModeText != nullptr) vegasModeText->SetText(strings.VegasMode);
  if (winnableDealsText != nullptr) winnableDealsText->SetText(strings.WinnableDealsOnly);
  if (singleplayerButtonText != nullptr) singleplayerButtonText->SetText(strings.PlaySingleplayer);
}

}  // namespace game
