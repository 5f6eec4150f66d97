#include "game/screens/stats/StatsScreenEvents.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "game/scoring/StatsHandler.h"
#include "game/screens/ScreenNavigator.h"
#include "game/screens/popups/BasePopup.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/screens/stats/StatsScreenViewHandler.h"
#include "game/settings/Preferences.h"

namespace game {

void StatsScreenEvents::OnCreated() {
  statsScreenViewHandler = Object().Get<StatsScreenViewHandler>();
  if (statsScreenViewHandler == nullptr)
    throw std::logic_error("The statistics screen needs its view on the same object");
}

void StatsScreenEvents::OnEnabled() { LoadStats(); }

void StatsScreenEvents::LoadStats() { statsScreenViewHandler->LoadStats(Preferences::GetStats()); }

void StatsScreenEvents::OnCloseButtonClick() {
  // The screen closes even with the reset question up; the question goes with it, unanswered, rather
  // than stay behind over the main screen asking to clear statistics no longer shown.
  if (popupHandler != nullptr && popupHandler->IsPopupVisible()) {
    if (BasePopup* popup = popupHandler->GetCurrentPopup()) popup->OnClosePopup();
  }
  screenNavigator->StartLayeredScreenTransition(ScreenID::STATS, ScreenID::NONE);
}

void StatsScreenEvents::OnResetStatsButtonClick() {
  popupHandler->ShowResetStatsPopup([this] {
    StatsHandler::ClearStats();
    LoadStats();
  });
}

void StatsScreenEvents::OnInputBack() { OnCloseButtonClick(); }

}  // namespace game
