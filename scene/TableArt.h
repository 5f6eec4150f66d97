#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/table/CardSuit.h"
#include "game/table/CardValue.h"

namespace engine {
class Sprite;
}

namespace scene {

// The table's art, as tools/assetgen writes it into the data folder.
struct TableArt {
  static constexpr std::string_view SPOT_EMPTY = "Sprites/spot_empty";
  static constexpr std::string_view SPOT_FOUNDATION = "Sprites/spot_foundation";
  static constexpr std::string_view SPOT_STOCK = "Sprites/spot_stock";
  static constexpr std::string_view SPOT_SELECTOR = "Sprites/spot_selector";
  static constexpr std::string_view WHITE = "Sprites/white";
  static constexpr std::string_view CARD_BACK = "Sprites/Backs/CLASSIC";
  static constexpr std::string_view BACKGROUND_DEFAULT = "Sprites/Backgrounds/DEFAULT";
  static constexpr std::string_view FACE_STYLE_FOLDER = "Sprites/Faces/CLASSIC";

  // "Sprites/Faces/CLASSIC/hearts_07".
  static std::string FacePath(game::CardValue value, game::CardSuit suit);
  // The table cannot be shown without its art: throws engine::MissingResource naming the path.
  static std::shared_ptr<engine::Sprite> Require(std::string_view path);
  // The 52 faces in the deck's canonical order, each named by its card's label, the name the deck
  // matches them by.
  static std::vector<std::shared_ptr<engine::Sprite>> LoadFaces();
};

}  // namespace scene
