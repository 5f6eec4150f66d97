#pragma once

#include "engine/core/Component.h"

namespace game {
class GameHandler;
class PopupHandler;
}  // namespace game

// In development builds F9 opens the debug form over a match at rest; its OK deals a new match from the
// game seed typed in (0, or a field left empty, draws one as usual) with the always-auto-completable switch
// as set.
class DebugFormKey : public engine::Component {
 public:
  // Set in the scene.
  game::GameHandler* gameHandler = nullptr;
  game::PopupHandler* popupHandler = nullptr;

 protected:
  void OnFrame() override;
};
