/*
 * Keeps the lists of card backs, faces and backgrounds and puts a chosen style on the deck, the
 * camera and the backdrop. OnCreated must run before a face is applied, because it gives the
 * sprites the card labels by which the deck matches them. The Apply methods search by a style's
 * Type, whereas the getters take a position in the list. A type that is not listed changes nothing
 * on the table, yet its change notification is still sent.
 */
#include "game/settings/ThemeHandler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/SkyboxAnimation.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"

namespace game {

namespace {

constexpr int RANKS_PER_SUIT = 13;

// The first match wins when a type is listed twice. The pointer leads into the list itself, so it
// holds only while that list is not altered.
template <class Style, class Type>
const Style* FirstOfType(const std::vector<Style>& styles, Type type, const char* what) {
  const auto found =
      std::find_if(styles.begin(), styles.end(), [type](const Style& style) { return style.Type == type; });
  if (found != styles.end()) return &*found;
  engine::Log::Warning(std::string("No ") + what + " of type " + std::to_string(static_cast<int>(type)) +
                       " is listed; the table keeps its present one");
  return nullptr;
}

// The number is a position, not a Type: in a list of three, 0 to 2 give a style, -1 and 3 give
// null. Negatives must be refused before the cast, which would turn them into huge indices.
template <class Style>
const Style* AtPosition(const std::vector<Style>& styles, int type) {
  if (type < 0 || type >= static_cast<int>(styles.size())) return nullptr;
  return &styles[static_cast<std::size_t>(type)];
}

}  // namespace

ThemeHandler::ThemeHandler(ThemeStyles styles)
    : cardBackStyles(std::move(styles.cardBackStyles)),
      cardFaceStyles(std::move(styles.cardFaceStyles)),
      backgroundStyles(std::move(styles.backgroundStyles)) {}

void ThemeHandler::OnCreated() {
  // The deck gives each face to the card its name names.
  for (CardFaceStyle& style : cardFaceStyles) {
    // A reference, so the renamed sprites replace those in the handler's own style.
    std::vector<std::shared_ptr<engine::Sprite>>& sheet = style.CardFaceSpriteSheet;
    if (sheet.size() < static_cast<std::size_t>(Deck::TOTAL_CARDS)) {
      engine::Log::Warning("Face style " + std::to_string(static_cast<int>(style.Type)) + " has only " +
                           std::to_string(sheet.size()) + " faces; the cards without one keep theirs");
    }
    for (int suit = 1; suit <= Deck::TOTAL_SUITS; ++suit) {
      for (int rank = 1; rank <= RANKS_PER_SUIT; ++rank) {
        // Sheets run suit by suit, ranks ascending: suit 1 rank 13 is index 12, suit 2 rank 1 is
        // index 13.
        const auto index = static_cast<std::size_t>((suit - 1) * RANKS_PER_SUIT + (rank - 1));
        // Short sheets and empty slots are passed over without shifting the faces after them.
        if (index >= sheet.size() || sheet[index] == nullptr) continue;
        sheet[index] = sheet[index]->Renamed(
            Card::FormatCardLabel(static_cast<CardValue>(rank), static_cast<CardSuit>(suit)));
      }
    }
  }
}

void ThemeHandler::ApplyCardBack(CardBackType type) {
  if (const CardBackStyle* style = FirstOfType(cardBackStyles, type, "card back")) {
    if (deck != nullptr) deck->UpdateCardsBack(style->CardBack);
  }
  // Sent even without a deck or a listed style.
  OnCardBackChange(type);
}

void ThemeHandler::ApplyCardFace(CardFaceType type) {
  if (const CardFaceStyle* style = FirstOfType(cardFaceStyles, type, "card face style")) {
    if (deck != nullptr) {
      const std::vector<std::shared_ptr<engine::Sprite>>& sheet = style->CardFaceSpriteSheet;
      // Bounds the copied range: faces beyond the deck's size are left out, and a shorter sheet
      // hands over just what it has.
      const auto faces = std::min(sheet.size(), static_cast<std::size_t>(Deck::TOTAL_CARDS));
      deck->UpdateCardsFace({sheet.begin(), sheet.begin() + static_cast<std::ptrdiff_t>(faces)});
    }
  }
  OnCardFaceChange(type);
}

void ThemeHandler::ApplyBackground(BackgroundType type) {
  if (const BackgroundStyle* style = FirstOfType(backgroundStyles, type, "background")) {
    engine::Camera* camera = engine::Camera::Main();
    if (camera != nullptr) camera->SetSkyMaterial(style->SkyboxMaterial);
    // The animation runs only for a style that has a sky material.
    if (animatedSkybox != nullptr) animatedSkybox->SetEnabled(style->SkyboxMaterial != nullptr);
    if (backgroundPattern != nullptr) {
      // A new pattern fills the same area: a sprite of another pixel size must not resize the backdrop.
      const glm::vec2 drawnSize = backgroundPattern->Size();
      backgroundPattern->SetSprite(style->BackgroundPattern);
      backgroundPattern->SetSize(drawnSize);
    }
    if (camera != nullptr) camera->SetBackgroundColor(style->SkyboxColor);
  }
  OnBackgroundChange(type);
}

const CardFaceStyle* ThemeHandler::GetCardFaceStyle(int type) const {
  return AtPosition(cardFaceStyles, type);
}

const CardBackStyle* ThemeHandler::GetCardBackStyle(int type) const {
  return AtPosition(cardBackStyles, type);
}

const BackgroundStyle* ThemeHandler::GetBackgroundeStyle(int type) const {
  return AtPosition(backgroundStyles, type);
}

}  // namespace game
