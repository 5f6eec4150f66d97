/*
 * Checks the string files that ship with the game against the record that reads them. The expected
 * keys come from GameStrings itself through GameStringsKeys, so a key added there makes each file
 * fail until it has a text for it. Each file is also read twice, directly and through the loader,
 * and both ways must give the same texts.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/platform/SystemLanguage.h"
#include "game/localization/GameStringsLoader.h"
#include "tests/game/localization/GameStringsKeys.h"
#include "tests/game/localization/ShippedStringFiles.h"
#include "tests/support/TemporaryFolder.h"

namespace game {
namespace {

// Looks a name up backwards by trying each value from 0 to UNKNOWN. A name that matches none gives
// nullopt.
std::optional<engine::SystemLanguage> LanguageNamed(const std::string& name) {
  for (int value = 0; value <= static_cast<int>(engine::SystemLanguage::UNKNOWN); ++value) {
    const auto language = static_cast<engine::SystemLanguage>(value);
    if (engine::SystemLanguageName(language) == name) return language;
  }
  return std::nullopt;
}

// The text must not be empty, since front and back need a character; the caller checks that first.
bool IsTrimmed(const std::string& text) {
  // Taken as unsigned because std::isspace is undefined for negative values, which the bytes of
  // accented letters can be in a signed char.
  const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
  return !isSpace(text.front()) && !isSpace(text.back());
}

TEST(ShippedStringFilesTest, EveryLanguageTheGameSpeaksIsShipped) {
  std::set<std::string> shipped;
  for (const auto& file : ShippedStringFiles()) shipped.insert(file.stem().string());
  // The check runs one way: a file for a further language is no failure here.
  for (const char* language :
       {"English",   "French",   "German",    "Italian", "Portuguese", "Spanish",    "Dutch",    "Polish",
        "Swedish",   "Danish",   "Norwegian", "Finnish", "Czech",      "Turkish",    "Russian",  "Greek",
        "Ukrainian", "Romanian", "Hungarian", "Slovak",  "Catalan",    "Indonesian", "Bulgarian"}) {
    EXPECT_TRUE(shipped.contains(language)) << "no string file for " << language;
  }
}

TEST(ShippedStringFilesTest, EveryFileHasEveryKeyWithATextAndNothingElse) {
  const std::vector<std::string> keys = GameStringsKeys();
  const std::set<std::string> known(keys.begin(), keys.end());
  const auto files = ShippedStringFiles();
  // A missing folder gives an empty list, and without this line the loop below would pass without
  // checking anything.
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const std::string name = file.stem().string();
    const std::optional<engine::SystemLanguage> language = LanguageNamed(name);
    EXPECT_TRUE(language.has_value()) << "named after no language, so never loaded";

    // With exceptions off, a file that does not parse gives a discarded value, which is no object
    // and so fails the next check.
    const nlohmann::ordered_json texts =
        nlohmann::ordered_json::parse(engine::TemporaryFolder::ReadFile(file), nullptr, false);
    ASSERT_TRUE(texts.is_object()) << "not a JSON object";
    for (const auto& [member, text] : texts.items()) {
      EXPECT_TRUE(known.contains(member)) << "\"" << member << "\" is no key";
    }
    // Faults are added without ending the test, so one run lists every bad key of a file. The
    // order matters too: white space is looked at only once the text is known to be a string that
    // is not empty.
    for (const std::string& key : keys) {
      const auto text = texts.find(key);
      if (text == texts.end()) {
        ADD_FAILURE() << "\"" << key << "\" is missing";
      } else if (!text->is_string() || text->get<std::string>().empty()) {
        ADD_FAILURE() << "\"" << key << "\" has no text";
      } else {
        // Layouts centre and align texts themselves; a stray space would push one off.
        const std::string& value = text->get_ref<const std::string&>();
        EXPECT_TRUE(IsTrimmed(value)) << "\"" << key << "\" has white space around its text";
      }
    }
    // A file named after no language cannot be asked of the loader, and that failure is already
    // noted. For the rest, a loader that quietly fell back to English would give texts that differ
    // from the direct read.
    if (language) {
      GameStrings direct;
      ASSERT_TRUE(engine::Json::FromValue(texts, direct));
      EXPECT_EQ(GameStringsLoader::Load(*language), direct) << "the loader does not take this file";
    }
  }
}

}  // namespace
}  // namespace game
