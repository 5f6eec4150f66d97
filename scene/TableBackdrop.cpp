#include "scene/TableBackdrop.h"

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/Parallax.h"
#include "scene/TableLayout.h"

namespace scene {

namespace {
// Each tile is drawn this wide: close to its pixel size on a phone, so the fibres stay sharp.
constexpr float TILE_SIZE = 16.0f;
// Five tiles across: 80 units covers the widest landscape view from the camera.
constexpr float BACKDROP_SIZE = 5 * TILE_SIZE;
constexpr float BACKDROP_Z = 1.0f;
}  // namespace

engine::SpriteRenderer& BuildTableBackdrop(engine::Scene& scene) {
  engine::SceneObject& backdrop = scene.CreateObject("BackgroundPattern");
  backdrop.GetTransform().SetPosition(
      {TableLayout::CAMERA_POSITION.x, TableLayout::CAMERA_POSITION.y, BACKDROP_Z});
  // The pattern leans with the device, so the cards seem to float a little above it.
  backdrop.AddComponent<game::Parallax>();
  auto& renderer = backdrop.AddComponent<engine::SpriteRenderer>();
  renderer.SetSize({BACKDROP_SIZE, BACKDROP_SIZE});
  renderer.SetTileSize(glm::vec2(TILE_SIZE));
  renderer.SetSortingLayerName(TableLayout::BACKGROUND_LAYER);
  return renderer;
}

}  // namespace scene
