/*
 * Fills the action labels and switches the object that carries this component on and off. The same
 * object's rect is cached in OnCreated, so BottomPanel returns null until that has run.
 */
#include "game/screens/settings/MatchActionsView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/GameStringsLoader.h"

namespace game {

void MatchActionsView::OnCreated() { bottomPanel = &engine::ui::RectTransform::Of(Object()); }

void MatchActionsView::SetVisibility(bool visibility) { Object().SetActive(visibility); }

void MatchActionsView::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  if (exitLabel != nullptr) exitLabel->SetText(strings.Quit);
  if (restartLabel != nullptr) restartLabel->SetText(strings.Restart);
  if (newGameLabel != nullptr) newGameLabel->SetText(strings.NewGame);
}

}  // namespace game
