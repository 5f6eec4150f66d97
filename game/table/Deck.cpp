/*
 * Builds the 52 cards once and keeps plain pointers to them in deck order, which Shuffle replaces
 * and Clear stacks again. The seeds live in SharedState, not in the deck. Cards not lying on a
 * spot hang under the deck object, and counting its children tells whether any are loose.
 */
#include "game/table/Deck.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/settings/SharedState.h"
#include "game/table/Card.h"

namespace game {

namespace {
// Above every card, including one that LiftMe raised.
constexpr int TOP_LAYER_ORDER = 53;
}  // namespace

Deck::Deck(engine::Template templateOfCards, glm::vec2 cardColliderSize)
    : CardColliderSize(cardColliderSize), cardTemplate(std::move(templateOfCards)) {}

int Deck::ChoosenGameSeed() { return SharedState::Current().choosenGameSeed; }

void Deck::SetChoosenGameSeed(int seed) { SharedState::Current().choosenGameSeed = seed; }

int Deck::GameSeed() { return SharedState::Current().gameSeed; }

void Deck::SetGameSeed(int seed) { SharedState::Current().gameSeed = seed; }

void Deck::GenerateGameSeed() { SetGameSeed(engine::Random::Range(1, std::numeric_limits<int>::max())); }

void Deck::OnCreated() {
  engine::Transform& deckTransform = GetTransform();
  // Counted before any card is added, because AreThereDettachedCards compares against this number.
  totalChildren = deckTransform.ChildCount();
  cards.assign(TOTAL_CARDS, nullptr);
  engine::Scene& scene = Object().GetScene();
  for (int suit = 1; suit <= TOTAL_SUITS; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      // Suits and ranks start at 1, so the ace of spades gets 0, the ace of hearts (2 - 1) * 13 +
      // 0 = 13 and the king of diamonds 3 * 13 + 12 = 51.
      const int index = (suit - 1) * 13 + (rank - 1);
      engine::SceneObject& made = scene.Instantiate(cardTemplate);
      Card& card = *made.Get<Card>();
      card.cardTemplate_ = cardTemplate;
      card.Value = static_cast<CardValue>(rank);
      card.Suit = static_cast<CardSuit>(suit);
      made.SetName(card.ToString());
      made.GetTransform().SetPosition(
          {DeckCenter.x, DeckCenter.y, DeckCenter.z - CARDS_DECK_Z_SPACEMENT * static_cast<float>(index)});
      made.GetTransform().SetParent(&deckTransform, true);
      card.SetOrder(index);
      cards[index] = &card;
    }
  }
}

const std::vector<Card*>& Deck::Shuffle() {
  std::vector<Card*> source = GetAllCardsOrderedByValue();
  std::vector<Card*> result;
  result.reserve(source.size());
  // A chosen seed is not used up: it overrides the game seed at every shuffle until it is set
  // below 1.
  if (ChoosenGameSeed() >= 1) SetGameSeed(ChoosenGameSeed());
  engine::Random::InitState(GameSeed());
  engine::Log::Info("Shuffling with gameseed: " + std::to_string(GameSeed()));
  while (!source.empty()) {
    const int index = engine::Random::Range(0, static_cast<int>(source.size()));
    Card* card = source[static_cast<std::size_t>(index)];
    // The first card drawn gets order 0 and lies at the bottom; the last gets 51.
    card->SetOrder(static_cast<int>(result.size()));
    result.push_back(card);
    // Erasing keeps the remaining cards in order. Filling the gap with the last card instead would
    // give the same seed another deal, and stored seeds such as those of WinnableSeedBank would no
    // longer match.
    source.erase(source.begin() + index);
  }
  cards = std::move(result);
  return cards;
}

std::vector<Card*> Deck::GetAllCardsOrderedByValue() const {
  std::vector<Card*> ordered = cards;
  // Sorting by rank first and by suit second works only because the second sort is stable and
  // keeps the ranks in order within each suit.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Card* a, const Card* b) { return a->Value < b->Value; });
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Card* a, const Card* b) { return a->Suit < b->Suit; });
  return ordered;
}

Card& Deck::GetCardByName(std::string_view name) const {
  for (Card* card : cards) {
    if (card->Object().Name() == name) return *card;
  }
  throw std::out_of_range("No card of the deck is named \"" + std::string(name) + "\"");
}

// The cards are stacked in their current order, which after a shuffle is the shuffled one.
void Deck::Clear() {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Card& card = *cards[i];
    const int order = static_cast<int>(i);
    card.Clear();
    card.SetOrder(order);
    engine::Transform& transform = card.GetTransform();
    transform.SetPosition(
        {DeckCenter.x, DeckCenter.y, DeckCenter.z - CARDS_DECK_Z_SPACEMENT * static_cast<float>(i)});
    // No rotation means an angle of 0 about y, which is face down.
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetParent(&GetTransform(), true);
  }
}

// With 2 children of its own, the deck object has 3 while one card is held. A card detached
// without a new parent stays under its spot and is not counted.
bool Deck::AreThereDettachedCards() const { return GetTransform().ChildCount() != totalChildren; }

void Deck::UpdateCardsFace(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
  const std::size_t count = std::min<std::size_t>(sprites.size(), TOTAL_CARDS);
  for (std::size_t i = 0; i < count; ++i) {
    // Null sprites are skipped, but a sprite whose name is no card label makes GetCardByName
    // throw.
    if (sprites[i] != nullptr) GetCardByName(sprites[i]->Name()).Face().SetSprite(sprites[i]);
  }
}

void Deck::UpdateCardsBack(const std::shared_ptr<engine::Sprite>& sprite) {
  for (Card* card : cards) card->Back().SetSprite(sprite);
}

void Deck::EnablePhysics(bool useGravity, bool isKinematic,
                         engine::CollisionDetection collisionDetectionMode) {
  for (Card* card : cards) card->EnablePhysics(useGravity, isKinematic, collisionDetectionMode);
}

void Deck::SetCardToTopLayer(Card& card) {
  // Every card first returns to its own order, so a card raised earlier does not stay on top
  // beside the new one.
  for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->SetOrder(static_cast<int>(i));
  card.SetOrder(TOP_LAYER_ORDER);
}

std::string Deck::ToString() const {
  std::string text;
  for (const Card* card : cards) text += card->ToString() + "\n";
  return text;
}

}  // namespace game
