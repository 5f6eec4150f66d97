#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/physics/CollisionDetection.h"
#include "game/table/OrderDepth.h"

namespace engine {
class Sprite;
}

namespace game {

class Card;

// The 52 cards, made once when the scene is built and reused for every match. A shuffle starts from the
// canonical order and re-seeds the program's one generator with the game seed, so a seed alone fixes a deal
// whatever happened before it.
class Deck : public engine::Component {
 public:
  static constexpr int TOTAL_CARDS = 52;
  static constexpr int TOTAL_SUITS = 4;
  static constexpr int TOTAL_CARDS_IN_PILES = 28;
  static constexpr float CARDS_DECK_Z_SPACEMENT = OrderDepth::STEP;
  // Where the stacked deck lies, and where the shuffle gathers the cards.
  static constexpr glm::vec3 DeckCenter{0.0f, -3.0f, 0.0f};

  // The cards are made at creation from cardTemplate, which must carry a Card and its renderers and collider.
  Deck(engine::Template templateOfCards, glm::vec2 cardColliderSize);

  // A seed chosen from outside (a debug entry) that the next shuffle uses; 0 when none.
  static int ChoosenGameSeed();
  static void SetChoosenGameSeed(int seed);
  static int GameSeed();
  static void SetGameSeed(int seed);
  // A fresh seed in [1, 2147483646] from the shared generator.
  static void GenerateGameSeed();

  // The size of a card-sized drop collider.
  glm::vec2 CardColliderSize;

  const std::vector<Card*>& Shuffle();
  const std::vector<Card*>& GetAllCards() const { return cards; }
  // Spades ace to king, then hearts, clubs and diamonds, whatever order the deck is in.
  std::vector<Card*> GetAllCardsOrderedByValue() const;
  // Throws std::out_of_range for a name that is no card of the deck: callers pass only names the game stored.
  Card& GetCardByName(std::string_view name) const;
  // Every card back on the stacked deck: face down, unattached, under the deck object.
  void Clear();
  // True while some card is held by the player, in flight, or not dealt yet.
  bool AreThereDettachedCards() const;
  // Each sprite goes to the card whose label is the sprite's name.
  void UpdateCardsFace(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
  void UpdateCardsBack(const std::shared_ptr<engine::Sprite>& sprite);
  void EnablePhysics(bool useGravity, bool isKinematic, engine::CollisionDetection collisionDetectionMode);
  void SetCardToTopLayer(Card& card);
  std::string ToString() const;

 protected:
  void OnCreated() override;

 private:
  engine::Template cardTemplate;
  std::vector<Card*> cards;
  // The deck object's own children before the cards were made: a card is detached while it is one more.
  int totalChildren = 0;
};

}  // namespace game
