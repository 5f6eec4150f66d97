#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/settings/BackgroundStyle.h"
#include "game/settings/CardBackStyle.h"
#include "game/settings/CardFaceStyle.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Deck;
class SkyboxAnimation;

// The looks the player can choose, listed in the order of their enumerations, as the scene fills them.
struct ThemeStyles {
  std::vector<CardBackStyle> cardBackStyles;
  std::vector<CardFaceStyle> cardFaceStyles;
  std::vector<BackgroundStyle> backgroundStyles;
};

// Puts a card face style, a card back or a table background on the table. The choice itself is kept by
// whoever derives from this (the hooks); the handler keeps none.
class ThemeHandler : public engine::Component {
 public:
  // The styles are given at creation: that is when the face sprites are named after their cards.
  explicit ThemeHandler(ThemeStyles styles);

  // Set in the scene.
  Deck* deck = nullptr;
  // The tiled pattern behind the table.
  engine::SpriteRenderer* backgroundPattern = nullptr;
  SkyboxAnimation* animatedSkybox = nullptr;

  // A type with no style in the lists changes nothing on the table and says so in the log once; the hook
  // still runs, so the choice is kept.
  void ApplyCardBack(CardBackType type);
  void ApplyCardFace(CardFaceType type);
  void ApplyBackground(BackgroundType type);

  // The element at position `type` of a list, for the previews; nullptr past either end.
  const CardFaceStyle* GetCardFaceStyle(int type) const;
  const CardBackStyle* GetCardBackStyle(int type) const;
  const BackgroundStyle* GetBackgroundeStyle(int type) const;

 protected:
  void OnCreated() override;

  virtual void OnCardBackChange(CardBackType) {}
  virtual void OnCardFaceChange(CardFaceType) {}
  virtual void OnBackgroundChange(BackgroundType) {}

 private:
  std::vector<CardBackStyle> cardBackStyles;
  std::vector<CardFaceStyle> cardFaceStyles;
  std::vector<BackgroundStyle> backgroundStyles;
};

}  // namespace game
