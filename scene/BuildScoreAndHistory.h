#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace scene {

struct TableHandles;

// The table's one movement history and one score keeper, each known to all thirteen spots, so that every
// movement is recorded and scored in the same place. The score keeper reads the point table of the data
// folder; throws engine::MissingResource when it is missing. Adds both to `handles`.
void BuildScoreAndHistory(engine::Scene& scene, engine::Transform& table, TableHandles& handles);

}  // namespace scene
