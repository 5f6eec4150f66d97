/*
 * Writes its message at construction and binds no control, so the base's ShowPopup is enough.
 */
#include "game/screens/popups/LoadingPopup.h"

#include "engine/core/SceneObject.h"
#include "game/screens/popups/PopupUIHandler.h"

namespace game {

LoadingPopup::LoadingPopup(const GameStrings& strings, engine::SceneObject& layout)
    : BasePopup(strings, layout) {
  if (auto* texts = layout.Get<PopupUIHandler>()) texts->SetMessage(strings.Loading);
}

}  // namespace game
