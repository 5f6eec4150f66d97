#include "scene/TableBackdrop.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/Parallax.h"
#include "scene/TableArt.h"
#include "scene/TableLayout.h"

namespace scene {

namespace {
// Each tile is drawn this wide: close to its pixel size on a phone, so the fibres stay sharp.
constexpr float TILE_SIZE = 16.0f;
// Tiles on each side of the centre: 5 x 16 units covers the widest landscape view from the camera.
constexpr int TILES_EACH_SIDE = 2;
constexpr float BACKDROP_Z = 1.0f;
}  // namespace

void BuildTableBackdrop(engine::Scene& scene) {
  const auto tile = TableArt::Require(TableArt::BACKGROUND_DEFAULT);
  engine::SceneObject& backdrop = scene.CreateObject("BackgroundPattern");
  // The felt leans with the device, so the cards seem to float a little above it.
  backdrop.AddComponent<game::Parallax>();
  const glm::vec3 centre{TableLayout::CAMERA_POSITION.x, TableLayout::CAMERA_POSITION.y, BACKDROP_Z};
  for (int row = -TILES_EACH_SIDE; row <= TILES_EACH_SIDE; ++row) {
    for (int column = -TILES_EACH_SIDE; column <= TILES_EACH_SIDE; ++column) {
      engine::SceneObject& piece = scene.CreateObject(
          "Felt " + std::to_string(row) + "," + std::to_string(column), &backdrop.GetTransform());
      piece.GetTransform().SetPosition(centre + glm::vec3(column * TILE_SIZE, row * TILE_SIZE, 0));
      auto& renderer = piece.AddComponent<engine::SpriteRenderer>();
      renderer.SetSprite(tile);
      renderer.SetSize({TILE_SIZE, TILE_SIZE});
      renderer.SetSortingLayerName(TableLayout::BACKGROUND_LAYER);
    }
  }
}

}  // namespace scene
