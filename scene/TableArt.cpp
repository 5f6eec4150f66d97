#include "scene/TableArt.h"

#include <cctype>
#include <cstdio>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/resources/MissingResource.h"
#include "engine/resources/Resources.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"

namespace scene {

namespace {
constexpr int RANKS_PER_SUIT = 13;

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}
}  // namespace

std::string TableArt::FacePath(game::CardValue value, game::CardSuit suit) {
  char rank[3];
  std::snprintf(rank, sizeof rank, "%02d", static_cast<int>(value));
  return std::string(FACE_STYLE_FOLDER) + "/" + LowerCase(game::CardSuitName(suit)) + "_" + rank;
}

std::shared_ptr<engine::Sprite> TableArt::Require(std::string_view path) {
  std::shared_ptr<engine::Sprite> sprite = engine::SpriteLoader::Current().Load(path);
  if (sprite == nullptr) {
    throw engine::MissingResource("The table's art \"" + std::string(path) + "\" is missing (looked for " +
                                  (engine::Resources::DataFolder() / path).string() + ".png)");
  }
  return sprite;
}

std::vector<std::shared_ptr<engine::Sprite>> TableArt::LoadFaces() {
  std::vector<std::shared_ptr<engine::Sprite>> faces;
  faces.reserve(game::Deck::TOTAL_CARDS);
  for (int suit = 1; suit <= game::Deck::TOTAL_SUITS; ++suit) {
    for (int rank = 1; rank <= RANKS_PER_SUIT; ++rank) {
      const auto value = static_cast<game::CardValue>(rank);
      const auto cardSuit = static_cast<game::CardSuit>(suit);
      const std::shared_ptr<engine::Sprite> art = Require(FacePath(value, cardSuit));
      faces.push_back(std::make_shared<engine::Sprite>(game::Card::FormatCardLabel(value, cardSuit),
                                                       art->GetTexture(), art->PixelRegion(),
                                                       art->PixelsPerUnit()));
    }
  }
  return faces;
}

}  // namespace scene
