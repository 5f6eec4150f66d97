#include "scene/CameraRig.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/animation/CameraAnimation.h"
#include "game/animation/CameraResolutionHandler.h"
#include "game/animation/SkyboxAnimation.h"
#include "game/table/Deck.h"
#include "game/table/OrderDepth.h"
#include "game/table/Pile.h"
#include "scene/TableLayout.h"
#include "scene/screens/GameScreenLayout.h"

namespace scene {

namespace {
constexpr engine::Color FELT_GREEN{0.05f, 0.29f, 0.17f, 1.0f};

// What a wide screen must show whole: the table from its outermost columns' edges and the top of its top row
// down to the foot of the longest pile it keeps whole, with a column gap around it so that no card touches
// the bars or the window's edge. The portrait's reach down to the tool panel would leave the cards small for
// the sake of runs that a match rarely lays; the height decides the cards' size, the width has room to spare.
// The tallest stack at an edge is a full stock in the top row.
game::CameraResolutionHandler::TableFrame TableFrameOfLayout() {
  const float margin = TableLayout::COLUMN_SPACING - TableLayout::CARD_SIZE.x;
  const float halfWidth =
      TableLayout::ColumnX(TableLayout::COLUMN_COUNT - 1) + TableLayout::CARD_SIZE.x * 0.5f + margin;
  const float top = TableLayout::TOP_ROW_Y + TableLayout::CARD_SIZE.y * 0.5f + margin;
  constexpr int fullStock = game::Deck::TOTAL_CARDS - game::Deck::TOTAL_CARDS_IN_PILES;
  const float depth = -game::OrderDepth::Of(fullStock - 1);
  const float lastCardY = TableLayout::PILE_ROW_Y -
                          static_cast<float>(TableLayout::WIDE_SCREEN_PILE_FACE_DOWN) *
                              game::Pile::UNREVEALED_CARDS_PILE_SPACEMENT -
                          static_cast<float>(TableLayout::WIDE_SCREEN_PILE_FACE_UP - 1) *
                              game::Pile::REVEALED_CARDS_PILE_SPACEMENT;
  const float bottom = lastCardY - TableLayout::CARD_SIZE.y * 0.5f - margin;
  return {{-halfWidth, bottom}, {halfWidth, top}, depth};
}
}  // namespace

CameraRig BuildCameraRig(engine::Scene& scene) {
  engine::SceneObject& object = scene.CreateObject("Main Camera");
  // Before the camera animation exists: it takes this placement as the camera's original one.
  object.GetTransform().SetPosition(TableLayout::CAMERA_POSITION);
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetMain(true);
  camera.SetPerspective(TableLayout::CAMERA_FIELD_OF_VIEW, engine::Camera::DEFAULT_NEAR,
                        engine::Camera::DEFAULT_FAR);
  camera.SetBackgroundColor(FELT_GREEN);

  auto& resolution = object.AddComponent<game::CameraResolutionHandler>(TableFrameOfLayout());
  resolution.mainCamera = &camera;
  resolution.camera2DModeBasePosition = TableLayout::CAMERA_POSITION;
  resolution.hudTopInset = GameScreenLayout::TOP_BAR_HEIGHT;
  resolution.hudBottomInset = GameScreenLayout::BOTTOM_PANEL_HEIGHT;
  auto& animation = object.AddComponent<game::CameraAnimation>();
  animation.cameraResolutionHandler = &resolution;
  auto& sky = object.AddComponent<game::SkyboxAnimation>();
  return {&camera, &resolution, &animation, &sky};
}

}  // namespace scene
