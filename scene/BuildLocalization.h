#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace game {
class GameStringsLoader;
}  // namespace game

namespace scene {

// The string loader, which reads the texts of the system's language as it is made. Build it before any
// screen, view or popup, since they read their texts at their creation or before their first frame.
// Throws engine::MissingResource when the English string file is missing or damaged.
game::GameStringsLoader& BuildLocalization(engine::Scene& scene);

}  // namespace scene
