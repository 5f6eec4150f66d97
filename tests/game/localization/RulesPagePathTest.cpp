/*
 * Checks which rules page a language opens, and that those pages can be found in the data folder.
 * The second test looks up real files, so it needs the built data in place.
 */
#include <filesystem>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/localization/RulesPagePath.h"

namespace game {
namespace {

using enum engine::SystemLanguage;

TEST(RulesPagePathTest, SixLanguagesOpenTheirOwnPageAndEveryOtherOneTheEnglishPage) {
  // The English page also serves real languages without a page, such as Japanese, and a value like
  // -1 that names no language.
  const std::pair<engine::SystemLanguage, const char*> cases[] = {
      {ENGLISH, "rules/en.html"},    {FRENCH, "rules/fr.html"},
      {GERMAN, "rules/de.html"},     {ITALIAN, "rules/it.html"},
      {PORTUGUESE, "rules/pt.html"}, {SPANISH, "rules/es.html"},
      {JAPANESE, "rules/en.html"},   {RUSSIAN, "rules/en.html"},
      {CATALAN, "rules/en.html"},    {CHINESE_SIMPLIFIED, "rules/en.html"},
      {UNKNOWN, "rules/en.html"},    {static_cast<engine::SystemLanguage>(-1), "rules/en.html"}};
  for (const auto& [language, path] : cases) {
    EXPECT_EQ(RulesPagePath::For(language), path) << static_cast<int>(language);
  }
}

TEST(RulesPagePathTest, EveryPageThePathRuleNamesShipsInTheDataFolder) {
  // These six languages yield every path in the table above, because the others share the English
  // page.
  for (engine::SystemLanguage language : {ENGLISH, FRENCH, GERMAN, ITALIAN, PORTUGUESE, SPANISH}) {
    const std::string path = RulesPagePath::For(language);
    EXPECT_FALSE(engine::Resources::Find(path, {""}).empty()) << path;
  }
}

}  // namespace
}  // namespace game
