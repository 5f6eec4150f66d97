#pragma once

namespace engine {
class Scene;
}

namespace scene {

// The felt under the table: a seamless tile laid edge to edge far enough out that no window shape shows
// its border, on the back-most sorting layer and behind the table plane.
void BuildTableBackdrop(engine::Scene& scene);

}  // namespace scene
