#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

namespace scene {

// The spots' art, as tools/assetgen writes it into the data folder; the cards' and the backdrop's looks are
// the player's choice (ThemeArt.h).
struct TableArt {
  static constexpr std::string_view SPOT_EMPTY = "Sprites/spot_empty";
  static constexpr std::string_view SPOT_FOUNDATION = "Sprites/spot_foundation";
  static constexpr std::string_view SPOT_STOCK = "Sprites/spot_stock";
  static constexpr std::string_view SPOT_SELECTOR = "Sprites/spot_selector";
  static constexpr std::string_view WHITE = "Sprites/white";

  // The table cannot be shown without its art: throws engine::MissingResource naming the path.
  static std::shared_ptr<engine::Sprite> Require(std::string_view path);
  // The same, with only the file's header read now and its pixels when the sprite is first drawn.
  static std::shared_ptr<engine::Sprite> RequireDeferred(std::string_view path);
};

}  // namespace scene
