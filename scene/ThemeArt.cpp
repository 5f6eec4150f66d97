/*
 * Gathers the looks the player can choose: card faces, card backs and backgrounds. Each
 * enumeration is walked from 0 up to its count, and the number serves both as the enumeration's
 * value and as the index into a table of names here. The names become sprite paths, loaded through
 * TableArt::RequireDeferred, so one missing sprite throws and no half-filled set is returned.
 */
#include "scene/ThemeArt.h"

#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "scene/DeepSpaceSky.h"
#include "scene/TableArt.h"

namespace scene {

namespace {

constexpr int RANKS_PER_SUIT = 13;

// The folder and file names assetgen uses, in the enumerations' order.
constexpr std::array<std::string_view, game::CARD_FACE_TYPE_COUNT> FACE_STYLE_NAMES{"CLASSIC", "VINTAGE",
                                                                                    "BOLD", "ZEMBRA"};
// An array given too few names still compiles, so a new back needs its name added here, at its
// enumerator's position.
constexpr std::array<std::string_view, game::CARD_BACK_TYPE_COUNT> BACK_NAMES{
    "CLASSIC", "PURPLE_WAVES", "DARK", "FLOWERS", "PURPLE_POLYGONS", "BLUE", "BROWN"};

struct BackgroundArt {
  std::string_view name;
  // Shown wherever the pattern does not reach (a window edge while it is being resized): close to the
  // pattern's own middle tone, so that nothing flashes.
  engine::Color clearColor;
};

constexpr std::array<BackgroundArt, game::BACKGROUND_TYPE_COUNT> BACKGROUNDS{{
    {"DEFAULT", {0.05f, 0.29f, 0.17f, 1.0f}},
    {"BLUE", {0.09f, 0.25f, 0.42f, 1.0f}},
    {"LEATHER_BROWN", {0.30f, 0.18f, 0.10f, 1.0f}},
    {"GREEN", {0.20f, 0.42f, 0.16f, 1.0f}},
    {"MAGENTA", {0.42f, 0.10f, 0.30f, 1.0f}},
    {"PURPLE", {0.21f, 0.13f, 0.40f, 1.0f}},
    {"RED", {0.45f, 0.09f, 0.10f, 1.0f}},
    {"BLACK", {0.08f, 0.08f, 0.09f, 1.0f}},
    {"ANIMATED_DEEP_SPACE", {0.02f, 0.02f, 0.06f, 1.0f}},
}};

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  // Through unsigned char, because std::tolower is undefined for a negative char.
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

// "Sprites/Faces/CLASSIC/hearts_07".
std::string FacePath(std::string_view style, int rank, int suit) {
  // Two digits at least: rank 7 gives "07", rank 12 gives "12".
  const std::string number = (rank < 10 ? "0" : "") + std::to_string(rank);
  return "Sprites/Faces/" + std::string(style) + "/" +
         LowerCase(game::CardSuitName(static_cast<game::CardSuit>(suit))) + "_" + number;
}

// Suit by suit, ranks rising within each: a face stands at (suit - 1) * 13 + rank - 1, so suit 3,
// rank 5 is at index 30. Both count from 1, and the suit's number is cast straight to
// game::CardSuit.
std::vector<std::shared_ptr<engine::Sprite>> FaceSheet(std::string_view style) {
  std::vector<std::shared_ptr<engine::Sprite>> sheet;
  sheet.reserve(game::Deck::TOTAL_CARDS);
  for (int suit = 1; suit <= game::Deck::TOTAL_SUITS; ++suit) {
    for (int rank = 1; rank <= RANKS_PER_SUIT; ++rank)
      sheet.push_back(TableArt::RequireDeferred(FacePath(style, rank, suit)));
  }
  return sheet;
}

}  // namespace

game::ThemeStyles LoadThemeStyles() {
  game::ThemeStyles styles;
  for (int type = 0; type < game::CARD_FACE_TYPE_COUNT; ++type) {
    styles.cardFaceStyles.push_back(
        {static_cast<game::CardFaceType>(type), FaceSheet(FACE_STYLE_NAMES[static_cast<std::size_t>(type)])});
  }
  for (int type = 0; type < game::CARD_BACK_TYPE_COUNT; ++type) {
    styles.cardBackStyles.push_back(
        {static_cast<game::CardBackType>(type),
         TableArt::RequireDeferred("Sprites/Backs/" +
                                   std::string(BACK_NAMES[static_cast<std::size_t>(type)]))});
  }
  for (int type = 0; type < game::BACKGROUND_TYPE_COUNT; ++type) {
    const BackgroundArt& art = BACKGROUNDS[static_cast<std::size_t>(type)];
    // The name yields two required sprites, the pattern itself and its small picture with
    // "_preview" appended.
    const std::string path = "Sprites/Backgrounds/" + std::string(art.name);
    game::BackgroundStyle style;
    style.Type = static_cast<game::BackgroundType>(type);
    style.Preview = TableArt::RequireDeferred(path + "_preview");
    style.BackgroundPattern = TableArt::RequireDeferred(path);
    style.SkyboxColor = art.clearColor;
    // The other backgrounds keep the style's default sky material.
    if (style.Type == game::BackgroundType::ANIMATED_DEEP_SPACE) style.SkyboxMaterial = MakeDeepSpaceSky();
    styles.backgroundStyles.push_back(std::move(style));
  }
  return styles;
}

}  // namespace scene
