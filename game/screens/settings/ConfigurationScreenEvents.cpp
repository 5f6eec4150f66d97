/*
 * Drives the settings screen: on enabling it finds out what it lies over and picks the matching
 * preset, and on its first frame it shows the stored values and then hooks the switches. From then
 * on each flip or visual choice goes to the configuration handler at once, and a visual choice is
 * also marked on the settings section. Two flags let a later opening over a match reload the
 * visual selection one time. The rules page is tracked by pointer and closing frame so that the
 * back key closes one layer per press.
 */
#include "game/screens/settings/ConfigurationScreenEvents.h"

#include <stdexcept>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/SystemLocale.h"
#include "engine/web/WebViewWindow.h"
#include "game/localization/GameStringsLoader.h"
#include "game/localization/RulesPagePath.h"
#include "game/screens/ScreenNavigator.h"
#include "game/screens/game/GameScreenEvents.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/screens/settings/ConfigurationScreenViewHandler.h"
#include "game/screens/settings/ConfigurationSettingsSectionViewHandler.h"
#include "game/settings/ConfigurationHandler.h"

namespace game {

// The other methods use this pointer without a check, so a missing view handler has to stop the
// screen here.
void ConfigurationScreenEvents::OnCreated() {
  configurationScreenViewHandler = Get<ConfigurationScreenViewHandler>();
  if (configurationScreenViewHandler == nullptr)
    throw std::logic_error("The settings screen \"" + Object().Name() + "\" has no view handler");
}

// Looks under this object's parent, or under the object itself when it has no parent, and judges
// by the first ScreenEvents found there. Finding none counts as not being over a match, because
// the cast of null gives null.
bool ConfigurationScreenEvents::OverMatch() const {
  const engine::Transform* parent = GetTransform().Parent();
  const engine::SceneObject& screens = parent != nullptr ? parent->Object() : Object();
  return dynamic_cast<GameScreenEvents*>(screens.FindInChildren<ScreenEvents>()) != nullptr;
}

void ConfigurationScreenEvents::OnEnabled() {
  if (!OverMatch()) {
    configurationScreenViewHandler->DisplayApplicationSettingsPreset();
    return;
  }
  // If the very first opening is over a match, storedValuesShown is still false, nothing becomes
  // due and OnFirstFrame loads the selection. If it was over the main screen, the next opening
  // over a match finds the flag true and OnFrame loads it.
  configurationScreenViewHandler->DisplayGameSettingsPreset();
  // Opened over the main screen first, the screen has not shown the visual choices yet; they show what is
  // stored, which is what the player last chose, once the choices just shown have been made.
  visualSelectionDue = storedValuesShown;
}

void ConfigurationScreenEvents::OnFrame() {
  if (!visualSelectionDue) return;
  // Cleared before loading, so one opening reloads the selection once and not on every frame.
  visualSelectionDue = false;
  LoadVisualSelection();
}

void ConfigurationScreenEvents::OnFirstFrame() {
  LoadConfiguration();
  storedValuesShown = true;
  ConfigurationSettingsSectionViewHandler* settings =
      configurationScreenViewHandler->configurationSettingsSectionViewHandler;
  if (settings == nullptr) return;
  // Hooked once the stored values show, so that showing them stores nothing.
  settings->SetMoveByTouchingUpdateListener([this](bool enabled) { OnMoveByTouchingChange(enabled); });
  settings->SetRightHandedModeUpdateListener([this](bool enabled) { OnRightHandedModeChange(enabled); });
  // These lambdas, like the two above, hold a plain pointer to this component and its handler, so
  // both must live as long as the switches can call them.
  settings->SetSoundEffectsUpdateListener(
      [this](bool enabled) { configurationHandler->OnSoundEffectsChange(enabled); });
  settings->SetBackgroundMusicUpdateListener(
      [this](bool enabled) { configurationHandler->OnBackgroundMusicChange(enabled); });
}

void ConfigurationScreenEvents::LoadConfiguration() {
  ConfigurationSettingsSectionViewHandler* settings =
      configurationScreenViewHandler->configurationSettingsSectionViewHandler;
  if (settings == nullptr) return;
  settings->LoadConfiguration(configurationHandler->GetConfiguration());
  LoadVisualSelection();
}

// Selects all three stored styles or none: if the handler has no style for one of the stored
// types, the current selection stays as it is.
void ConfigurationScreenEvents::LoadVisualSelection() {
  ConfigurationSettingsSectionViewHandler* settings =
      configurationScreenViewHandler->configurationSettingsSectionViewHandler;
  if (settings == nullptr) return;
  const Configuration stored = configurationHandler->GetConfiguration();
  const CardFaceStyle* face = configurationHandler->GetCardFaceStyle(static_cast<int>(stored.CardFaceType));
  const CardBackStyle* back = configurationHandler->GetCardBackStyle(static_cast<int>(stored.CardBackType));
  const BackgroundStyle* background =
      configurationHandler->GetBackgroundeStyle(static_cast<int>(stored.BackgroundType));
  if (face == nullptr || back == nullptr || background == nullptr) return;
  settings->LoadVisualSelectionPreset(*face, *back, *background);
}

// The type is applied even when no style is found for it; only the mark on the settings section is
// skipped. The card face and card back handlers below follow the same order.
void ConfigurationScreenEvents::OnTableBackgroundSelected(BackgroundType type) {
  configurationHandler->ApplyBackground(type);
  const BackgroundStyle* style = configurationHandler->GetBackgroundeStyle(static_cast<int>(type));
  ConfigurationSettingsSectionViewHandler* settings =
      configurationScreenViewHandler->configurationSettingsSectionViewHandler;
  if (style != nullptr && settings != nullptr) settings->SelectBackgroundStyle(*style);
}

void ConfigurationScreenEvents::OnCardFaceSelected(CardFaceType type) {
  configurationHandler->ApplyCardFace(type);
  const CardFaceStyle* style = configurationHandler->GetCardFaceStyle(static_cast<int>(type));
  ConfigurationSettingsSectionViewHandler* settings =
      configurationScreenViewHandler->configurationSettingsSectionViewHandler;
  if (style != nullptr && settings != nullptr) settings->SelectCardFaceStyle(*style);
}

void ConfigurationScreenEvents::OnCardBackSelected(CardBackType type) {
  configurationHandler->ApplyCardBack(type);
  const CardBackStyle* style = configurationHandler->GetCardBackStyle(static_cast<int>(type));
  ConfigurationSettingsSectionViewHandler* settings =
      configurationScreenViewHandler->configurationSettingsSectionViewHandler;
  if (style != nullptr && settings != nullptr) settings->SelectCardBackStyle(*style);
}

void ConfigurationScreenEvents::OnMoveByTouchingChange(bool enabled) {
  configurationHandler->OnMoveByTouchingChange(enabled);
}

void ConfigurationScreenEvents::OnRightHandedModeChange(bool enabled) {
  configurationHandler->OnRightHandedModeChange(enabled);
}

void ConfigurationScreenEvents::OnRulesButtonClick() {
  // A second press while the page is open must not open another one, as rulesPage can follow only
  // one window.
  if (rulesPage != nullptr) return;
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  engine::web::WebViewRequest request;
  request.pagePath = RulesPagePath::For(engine::SystemLocale::Language());
  request.title = strings.Rules;
  request.backText = strings.Back;
  // Clearing the pointer lets the rules button work again; the frame number is kept for
  // OnInputBack, which may run later in the same frame.
  request.onClosed = [this] {
    rulesPage = nullptr;
    rulesPageClosedAtFrame = engine::Time::FrameCount();
  };
  rulesPage = &engine::web::WebViewWindow::Open(Object().GetScene(), std::move(request));
}

void ConfigurationScreenEvents::OnInputBack() {
  // Suppose back closes the page in frame 120. If this screen hears the key first, rulesPage is
  // still set; if the page does, rulesPage is null but the closing frame equals 120. Both return
  // here, and a press in frame 121 can close the screen.
  if (rulesPage != nullptr || rulesPageClosedAtFrame == engine::Time::FrameCount()) return;
  if (popupHandler != nullptr && popupHandler->IsPopupVisible()) return;
  screenNavigator->StartLayeredScreenTransition(ScreenID::CONFIG, ScreenID::NONE);
}

}  // namespace game
