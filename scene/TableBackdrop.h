#pragma once

namespace engine {
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace scene {

// The pattern under the table: one tiled renderer laid far enough out that no window shape shows its
// border, on the back-most sorting layer and behind the table plane. It shows nothing until a background
// is applied to it.
engine::SpriteRenderer& BuildTableBackdrop(engine::Scene& scene);

}  // namespace scene
