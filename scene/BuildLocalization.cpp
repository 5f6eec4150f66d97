/*
 * Creates the string loader on a scene object of its own, with no parent given.
 */
#include "scene/BuildLocalization.h"

#include "engine/core/Scene.h"
#include "game/localization/GameStringsLoader.h"

namespace scene {

game::GameStringsLoader& BuildLocalization(engine::Scene& scene) {
  return scene.CreateObject("GameStringsLoader").AddComponent<game::GameStringsLoader>();
}

}  // namespace scene
