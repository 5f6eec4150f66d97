/*
 * Polls the back key and Enter once a frame and forwards at most one of them, back first, to the
 * screen controller looked up on enabling. The key and popup tests come before IsKeyInputValid,
 * because a yes from it spends the shared gate's interval and must not be asked for without a key
 * to deliver.
 */
#include "game/screens/ScreenInputHandler.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/input/InputChecker.h"
#include "game/screens/ScreenEvents.h"
#include "game/screens/popups/PopupHandler.h"

namespace game {

void ScreenInputHandler::OnEnabled() { screenEvents = Get<ScreenEvents>(); }

void ScreenInputHandler::OnFrame() {
  if (screenEvents == nullptr || !engine::Input::HasCurrent()) return;
  const engine::Input& input = engine::Input::Current();
  if (input.BackPressed() && IsKeyInputValid()) {
    screenEvents->OnInputBack();
  } else if (input.AcceptPressed() && !PopupShowing() && IsKeyInputValid()) {
    screenEvents->OnInputAccept();
  }
}

bool ScreenInputHandler::PopupShowing() const {
  return screenEvents->popupHandler != nullptr && screenEvents->popupHandler->IsPopupVisible();
}

bool ScreenInputHandler::IsKeyInputValid() {
  const engine::Transform* parent = GetTransform().Parent();
  const engine::SceneObject& screens = parent != nullptr ? parent->Object() : Object();
  const std::vector<ScreenInputHandler*> handlers = screens.CollectInChildren<ScreenInputHandler>();
  // A handler that is not the last returns before the gate is asked, leaving the interval to the
  // top-most one.
  if (handlers.empty() || handlers.back() != this) return false;
  return InputChecker::Shared().IsUIInputAvailable();
}

}  // namespace game
