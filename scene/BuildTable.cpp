/*
 * Builds the playing table under one parent object and returns handles to the parts that later
 * builders need. Parts are made in order of dependence: deck and animation first, then the spots
 * that point to both, then the settings handler and move finder that point to the deck and spots.
 * Score and history come last, because they read the partly filled handles and add themselves to
 * them. Parts refer to each other by plain pointers, so the objects must stay alive as long as
 * others use them.
 */
#include "scene/BuildTable.h"

#include <string_view>

#include "engine/core/Scene.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/GameAnimation.h"
#include "game/animation/PluginInitializer.h"
#include "game/rules/Solutioner.h"
#include "game/settings/ConfigurationHandler.h"
#include "game/table/CardHighlighter.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/LayerName.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"
#include "scene/BuildCardInput.h"
#include "scene/BuildScoreAndHistory.h"
#include "scene/CardTemplate.h"
#include "scene/TableArt.h"
#include "scene/TableLayout.h"
#include "scene/ThemeArt.h"

namespace scene {

namespace {

// What the spot makers share, held by reference: the deck, the animation and the transform that
// becomes the parent of each spot.
struct Wiring {
  game::Deck& deck;
  game::GameAnimation& gameAnimation;
  engine::Transform& spotsParent;
};

engine::SpriteRenderer& AddSprite(engine::SceneObject& object, std::string_view art, const char* layer) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(TableArt::Require(art));
  renderer.SetSortingLayerName(layer);
  return renderer;
}

// The spot's sprite sits on the spot object itself: a child would count as one of its cards.
template <class Spot>
Spot& MakeSpot(engine::Scene& scene, const Wiring& wiring, const char* name, std::string_view art) {
  engine::SceneObject& object = scene.CreateObject(name, &wiring.spotsParent);
  // The layer that the celebration's physics rules name when they let cards pass through spots.
  object.SetLayer(TableLayout::TABLE_SPOT_PHYSICS_LAYER);
  AddSprite(object, art, game::LayerName::TABLE_SPOT);
  Spot& spot = object.AddComponent<Spot>();
  spot.deck = &wiring.deck;
  spot.gameAnimation = &wiring.gameAnimation;
  return spot;
}

// On the side the play flag says until the player's settings are applied.
template <class Spot>
Spot& MakeMovableSpot(engine::Scene& scene, const Wiring& wiring, const char* name, std::string_view art,
                      glm::vec3 leftHanded, glm::vec3 rightHanded) {
  Spot& spot = MakeSpot<Spot>(scene, wiring, name, art);
  // Both positions must be stored before the orientation is applied, since applying it chooses
  // between them.
  spot.leftHandedSpotPosition = leftHanded;
  spot.rightHandedSpotPosition = rightHanded;
  // The handedness is a static flag, so it can be read here although the configuration handler is
  // built after the spots.
  spot.UpdateSpotOrientation(game::ConfigurationHandler::RightHandedMode());
  return spot;
}

game::Deck& BuildDeck(engine::Scene& scene, engine::Transform& table) {
  engine::SceneObject& object = scene.CreateObject("Deck", &table);
  return object.AddComponent<game::Deck>(CardTemplate(), TableLayout::CARD_SIZE);
}

// A new deck wears the first face and back listed until the player's settings are applied; nothing is
// stored for that.
game::ConfigurationHandler& BuildConfiguration(engine::Scene& scene, engine::Transform& table,
                                               game::Deck& deck, game::TableSpots& spots) {
  auto& handler = scene.CreateObject("ConfigurationHandler", &table)
                      .AddComponent<game::ConfigurationHandler>(LoadThemeStyles());
  handler.deck = &deck;
  handler.tableSpots = &spots;
  // Index 0 is dereferenced directly, so the loaded styles must include at least one card face and
  // one card back.
  deck.UpdateCardsFace(handler.GetCardFaceStyle(0)->CardFaceSpriteSheet);
  deck.UpdateCardsBack(handler.GetCardBackStyle(0)->CardBack);
  return handler;
}

// Makes the selector and the tip shade before the animation component, which is then given
// pointers to their renderers. Both start transparent and inactive.
game::GameAnimation& BuildGameAnimation(engine::Scene& scene, engine::Transform& table) {
  engine::SceneObject& selectorObject = scene.CreateObject("TableSpotSelector", &table);
  engine::SpriteRenderer& selector =
      AddSprite(selectorObject, TableArt::SPOT_SELECTOR, game::LayerName::TABLE_SPOT_SELECTOR);
  // Being transparent as well as inactive means that activating the object alone shows nothing:
  // its alpha must be raised too.
  selector.SetAlpha(0.0f);
  selectorObject.SetActive(false);

  engine::SceneObject& shadeObject = scene.CreateObject("CoachMarkBackground", &table);
  // Centred on the camera in x and y, so the shade lies in the middle of the view wherever the
  // camera is placed.
  shadeObject.GetTransform().SetPosition(
      {TableLayout::CAMERA_POSITION.x, TableLayout::CAMERA_POSITION.y, 0.0f});
  engine::SpriteRenderer& shade =
      AddSprite(shadeObject, TableArt::WHITE, game::LayerName::COACH_MARK_BACKGROUND);
  shade.SetSize(TableLayout::COACH_MARK_SIZE);
  // Clear until a tip darkens the table.
  shade.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  shadeObject.SetActive(false);

  // The loader keeps it from now on: the first tip's highlights find it loaded instead of decoding it in
  // the tip's own frame.
  engine::SpriteLoader::Current().Load(game::CardHighlighter::SPRITE_PATH);

  auto& gameAnimation = scene.CreateObject("GameAnimation", &table).AddComponent<game::GameAnimation>();
  gameAnimation.tableSpotSelector = &selector;
  gameAnimation.coachMarkBackground = &shade;
  return gameAnimation;
}

// Creates the spots as children of the object that carries the TableSpots component and stores
// each in its field. Until the last loop ends some entries are still null, so the collection must
// not be walked earlier.
game::TableSpots& BuildSpots(engine::Scene& scene, engine::Transform& table, game::Deck& deck,
                             game::GameAnimation& gameAnimation) {
  engine::SceneObject& object = scene.CreateObject("TableSpots", &table);
  auto& spots = object.AddComponent<game::TableSpots>();
  const Wiring wiring{deck, gameAnimation, object.GetTransform()};

  spots.stock =
      &MakeMovableSpot<game::Stock>(scene, wiring, TableLayout::STOCK_NAME, TableArt::SPOT_STOCK,
                                    TableLayout::StockPosition(false), TableLayout::StockPosition(true));
  spots.waste =
      &MakeMovableSpot<game::Waste>(scene, wiring, TableLayout::WASTE_NAME, TableArt::SPOT_EMPTY,
                                    TableLayout::WastePosition(false), TableLayout::WastePosition(true));
  // The link needs both spots, which is why it is set after the waste exists and not while the
  // stock is being made.
  spots.stock->waste = spots.waste;
  // One index picks the name, both positions and the array entry, so the order of the layout's
  // names decides which foundation is first and last.
  for (int i = 0; i < game::TableSpots::TOTAL_FOUNDATIONS; ++i) {
    spots.foundations[static_cast<std::size_t>(i)] = &MakeMovableSpot<game::Foundation>(
        scene, wiring, TableLayout::FOUNDATION_NAMES[static_cast<std::size_t>(i)], TableArt::SPOT_FOUNDATION,
        TableLayout::FoundationPosition(i, false), TableLayout::FoundationPosition(i, true));
  }
  for (int i = 0; i < game::TableSpots::TOTAL_PILES; ++i) {
    // A pile has a single position for both hands, so it is made as a plain spot and placed
    // directly, without the left and right pair.
    game::Pile& pile = MakeSpot<game::Pile>(
        scene, wiring, TableLayout::PILE_NAMES[static_cast<std::size_t>(i)], TableArt::SPOT_EMPTY);
    // Relative to the parent object of the spots, so moving that parent moves the piles with it.
    pile.GetTransform().SetLocalPosition(TableLayout::PilePosition(i));
    pile.colliderSize = TableLayout::PILE_COLLIDER_SIZE;
    pile.colliderCenter = TableLayout::PILE_COLLIDER_CENTER;
    spots.piles[static_cast<std::size_t>(i)] = &pile;
  }
  return spots;
}

}  // namespace

TableHandles BuildTable(engine::Scene& scene) {
  // The sorting layers are set up before any sprite is made, because the renderers below refer to
  // them by name.
  engine::SortingLayers::Set(TableLayout::SortingLayersBackToFront());
  engine::Transform& table = scene.CreateObject("Table").GetTransform();
  scene.CreateObject("PluginInitializer", &table).AddComponent<game::PluginInitializer>();
  game::Deck& deck = BuildDeck(scene, table);
  game::GameAnimation& gameAnimation = BuildGameAnimation(scene, table);
  game::TableSpots& spots = BuildSpots(scene, table, deck, gameAnimation);
  game::ConfigurationHandler& configurationHandler = BuildConfiguration(scene, table, deck, spots);
  // BuildMatch finds this object by its name and throws when it is absent, so a rename has to be
  // made in both places.
  auto& solutioner = scene.CreateObject("Solutioner", &table).AddComponent<game::Solutioner>();
  solutioner.deck = &deck;
  solutioner.tableSpots = &spots;
  // The input component goes onto the finder's own object, so the finder must exist first.
  BuildCardInput(solutioner);
  TableHandles handles{&deck, &gameAnimation, &spots};
  handles.configurationHandler = &configurationHandler;
  // Runs after the handles hold the animation and the spots, both of which it reads; it then fills
  // in the score and history handles that the caller receives.
  BuildScoreAndHistory(scene, table, handles);
  return handles;
}

}  // namespace scene
