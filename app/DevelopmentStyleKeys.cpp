/*
 * Steps through the stored looks one key press at a time. Each press reads the stored
 * configuration, works out the following value and hands it to the configuration handler, so no
 * position is kept here.
 */
#include "app/DevelopmentStyleKeys.h"

#include <SDL_keycode.h>

#include "engine/input/Input.h"
#include "game/settings/ConfigurationHandler.h"
#include "game/table/GameHandler.h"

namespace {
// The one after `current`, back to the first after the last.
template <class Type>
Type Next(Type current, int count) {
  // With a count of 3, 0 gives 1 and 2 gives (2 + 1) % 3 = 0. The enum's values must run from 0
  // without gaps.
  return static_cast<Type>((static_cast<int>(current) + 1) % count);
}
}  // namespace

void DevelopmentStyleKeys::OnFrame() {
  const engine::Input& input = engine::Input::Current();
  game::ConfigurationHandler& handler = *configurationHandler;
  const game::Configuration stored = handler.GetConfiguration();
  if (input.KeyDown(SDLK_F5)) {
    handler.ApplyCardFace(Next(stored.CardFaceType, game::CARD_FACE_TYPE_COUNT));
  } else if (input.KeyDown(SDLK_F6)) {
    handler.ApplyCardBack(Next(stored.CardBackType, game::CARD_BACK_TYPE_COUNT));
  } else if (input.KeyDown(SDLK_F7)) {
    handler.ApplyBackground(Next(stored.BackgroundType, game::BACKGROUND_TYPE_COUNT));
  } else if (input.KeyDown(SDLK_F8) && gameHandler->IsTableAtRest()) {
    handler.OnRightHandedModeChange(!stored.RightHandedMode);
  }
}
