/*
 * Checks that each font in the data folder has a glyph for each character the shipped string files
 * use. The fonts are listed from the folder and the characters gathered file by file, so a new
 * font or language is covered without a change here. A failure names the font, the code point and
 * the file.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/Utf8.h"
#include "tests/game/localization/ShippedStringFiles.h"
#include "tests/support/TemporaryFolder.h"

namespace game {
namespace {

// The fonts the build copies; whichever one a screen picks, every text of every language must have its
// letters there, or the player sees empty boxes.
std::vector<std::string> CopiedFonts() {
  std::vector<std::string> fonts;
  // With an error code, a missing folder gives an empty list instead of an exception, and the test
  // then fails with its own message.
  std::error_code missing;
  for (const auto& entry :
       std::filesystem::directory_iterator(engine::Resources::DataFolder() / "Fonts", missing)) {
    if (entry.path().extension() == ".ttf") fonts.push_back("Fonts/" + entry.path().stem().string());
  }
  return fonts;
}

std::set<char32_t> CharactersOf(const std::filesystem::path& file) {
  std::set<char32_t> characters;
  const auto texts = nlohmann::ordered_json::parse(engine::TemporaryFolder::ReadFile(file), nullptr, false);
  for (const auto& [key, text] : texts.items()) {
    // Asking for a string reference to any other kind of value would throw.
    if (!text.is_string()) continue;
    const std::string& value = text.get_ref<const std::string&>();
    std::size_t position = 0;
    char32_t character = 0;
    // The loop relies on Next moving the position on even when it returns false, or bytes that
    // cannot be decoded would hold it here for ever.
    while (position < value.size()) {
      if (engine::ui::Utf8::Next(value, position, character)) characters.insert(character);
    }
  }
  return characters;
}

TEST(StringFileGlyphsTest, EveryCopiedFontDrawsEveryLetterOfEveryStringFile) {
  const std::vector<std::string> fonts = CopiedFonts();
  ASSERT_FALSE(fonts.empty()) << "no fonts in " << engine::Resources::DataFolder();
  const auto files = ShippedStringFiles();
  ASSERT_FALSE(files.empty());
  for (const std::string& fontPath : fonts) {
    // One size is enough, because which characters a font has does not depend on the size it is
    // opened at.
    TTF_Font* font = engine::ui::FontCache::Shared().Get(fontPath, 40);
    ASSERT_NE(font, nullptr) << fontPath;
    for (const auto& file : files) {
      for (const char32_t character : CharactersOf(file)) {
        // The 32-bit call is needed for characters above U+FFFF, which the plain one would cut to
        // 16 bits.
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(character)))
            << fontPath << " has no glyph for U+" << std::hex << static_cast<unsigned>(character) << " of "
            << file.filename().string();
      }
    }
  }
}

}  // namespace
}  // namespace game
