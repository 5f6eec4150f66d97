#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The glowing outline that a tip puts around a copy of a card. It draws on a child of the card, so
// that it follows the copy wherever the tip moves it.
class CardHighlighter : public engine::Component {
 public:
  static constexpr std::string_view SPRITE_PATH = "Sprites/spot_highlight";
  static constexpr const char* OBJECT_NAME = "CardHighlighter";

  engine::SpriteRenderer& HighlighterSpriteRenderer() const { return *highlighter_; }
  float Alpha() const;
  void SetAlpha(float alpha);
  const std::string& SortingLayerName() const;
  void SetSortingLayerName(std::string layerName);
  int Order() const;
  // Also sets the depth of the card that carries the highlighter.
  void SetOrder(int order);

  void LoadSpriteHighlighter();

 protected:
  void OnCreated() override { LoadSpriteHighlighter(); }

 private:
  engine::SpriteRenderer* highlighter_ = nullptr;
};

}  // namespace game
