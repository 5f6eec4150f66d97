/*
 * Checks how the program gets its texts: the system language picks a JSON file, the English file
 * stands in when that one is absent or damaged, and start-up fails when English is needed and
 * cannot be read. The fixture's tests write their own files, override the language and run
 * BuildLocalization, then read the shared texts through GameStringsLoader. The data folder, the
 * language override, the texts and the captured log are all state of the whole process. The last
 * test needs none of that and checks how keys map to the members of GameStrings.
 */
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/SystemLocale.h"
#include "engine/resources/MissingResource.h"
#include "engine/resources/Resources.h"
#include "game/localization/GameStringsLoader.h"
#include "scene/BuildLocalization.h"
#include "tests/game/localization/GameStringsKeys.h"
#include "tests/support/TemporaryFolder.h"

namespace game {
namespace {

using engine::SystemLanguage;
using ::testing::HasSubstr;

// A data folder of hand-made string files and a chosen system language, both undone afterwards along
// with the shared texts.
class GameStringsLoaderTest : public ::testing::Test {
 protected:
  GameStringsLoaderTest() {
    engine::Resources::SetDataFolder(folder_.Path());
    GameStringsLoader::Reset();
    // Lines logged before the test body must not count among the warnings it looks for.
    engine::Log::ClearCaptured();
  }
  ~GameStringsLoaderTest() override {
    GameStringsLoader::Reset();
    engine::SystemLocale::OverrideForTest(std::nullopt);
    engine::Resources::SetDataFolder({});
  }

  void WriteStrings(const std::string& language, const std::string& text) {
    engine::TemporaryFolder::WriteFile(folder_.Path() / "Strings" / (language + ".json"), text);
  }
  // Both files have the same three keys with different texts, so reading Yes alone tells which
  // file was used: \"Yes\" or \"Oui\".
  void WriteEnglishAndFrench() {
    WriteStrings("English", R"({"Yes":"Yes","No":"No","Movements":"moves"})");
    WriteStrings("French", R"({"Yes":"Oui","No":"Non","Movements":"coups"})");
  }

  // The texts a loader made in a fresh scene leaves for the whole program.
  const GameStrings& LoadedIn(SystemLanguage language) {
    // The override has to come first, because building the loader is what reads the language.
    engine::SystemLocale::OverrideForTest(language);
    scene::BuildLocalization(scene_);
    return GameStringsLoader::GetGameStrings();
  }

  // Lines of other levels are skipped even when they hold the fragment, so a test can ask for an
  // exact number of warnings about one file.
  static int WarningsAbout(const std::string& fragment) {
    int count = 0;
    for (const engine::Log::Line& line : engine::Log::Captured()) {
      if (line.level == engine::Log::Level::WARNING && line.text.find(fragment) != std::string::npos) ++count;
    }
    return count;
  }

  engine::TemporaryFolder folder_;
  engine::Scene scene_;
};

struct LanguageCase {
  SystemLanguage language;
  const char* yes;
  const char* why;
};

TEST_F(GameStringsLoaderTest, TheSystemLanguagesFileIsReadElseTheEnglishOne) {
  WriteEnglishAndFrench();
  const LanguageCase cases[] = {
      {SystemLanguage::FRENCH, "Oui", "its own file"},
      {SystemLanguage::ENGLISH, "Yes", "the fallback itself"},
      {SystemLanguage::HINDI, "Yes", "no file of its own"},
      {SystemLanguage::UNKNOWN, "Yes", "no language known"},
      {static_cast<SystemLanguage>(44), "Yes", "a value outside the list"},
  };
  // Each round must replace the shared texts of the one before: the first leaves \"Oui\", and the
  // second has to read \"Yes\".
  for (const LanguageCase& c : cases) {
    EXPECT_EQ(LoadedIn(c.language).Yes, c.yes) << c.why;
  }
  EXPECT_TRUE(engine::Log::Captured().empty()) << "a language without a file falls back without a word";
}

TEST_F(GameStringsLoaderTest, AMissingKeyStaysEmptyAndAMemberThatIsNoKeyIsIgnored) {
  WriteEnglishAndFrench();
  // No and Movements are left out here although English has both, which shows that the fallback
  // works for a whole file and not key by key.
  WriteStrings("German", R"({"Yes":"Ja","Yse":"typo","Cancel":"Abbrechen"})");
  const GameStrings& strings = LoadedIn(SystemLanguage::GERMAN);
  EXPECT_EQ(strings.Yes, "Ja");
  EXPECT_EQ(strings.Cancel, "Abbrechen");
  EXPECT_EQ(strings.No, "") << "not taken from English";
  EXPECT_EQ(strings.Movements, "");
}

TEST_F(GameStringsLoaderTest, ADamagedFileLogsOneLineAndTheEnglishTextsAreShown) {
  WriteEnglishAndFrench();
  // One fault gives up the whole file. In the case with the number 7, \"Oui\" is perfectly
  // readable and still must not be shown. The fourth text is an ordinary literal because a raw one
  // would not turn \\xC3 into a byte; that byte opens a two-byte UTF-8 character whose second byte
  // never comes.
  const std::pair<const char*, const char*> damages[] = {
      {R"({"Yes":"Oui","No":)", "cut short"},
      {R"(["Oui","Non"])", "not an object"},
      {R"({"Yes":"Oui","No":7})", "a text that is a number"},
      {"{\"Yes\":\"Oui\xC3\"}", "bytes that are not UTF-8"},
      {"", "an empty file"},
  };
  for (const auto& [text, why] : damages) {
    // Cleared for each damage, so that the count of exactly one belongs to this case.
    engine::Log::ClearCaptured();
    WriteStrings("French", text);
    EXPECT_EQ(LoadedIn(SystemLanguage::FRENCH).Yes, "Yes") << why;
    EXPECT_EQ(WarningsAbout("Strings/French"), 1) << why;
  }
}

TEST_F(GameStringsLoaderTest, WithoutAWholeEnglishFileStartUpStopsNamingIt) {
  // No file has been written yet, so Hindi finds neither its own texts nor the English ones.
  EXPECT_THROW(LoadedIn(SystemLanguage::HINDI), engine::MissingResource);
  WriteStrings("English", R"({"Yes":)");
  // The message is wanted as well as the type, hence the handwritten try. FAIL is reached only
  // when nothing was thrown.
  try {
    LoadedIn(SystemLanguage::ENGLISH);
    FAIL() << "a damaged English file was taken";
  } catch (const engine::MissingResource& failure) {
    EXPECT_THAT(failure.what(), HasSubstr("Strings/English"));
  }
  // The damaged English file is still in place, so this succeeds only if English is left unread
  // when the language has a good file.
  WriteStrings("French", R"({"Yes":"Oui"})");
  EXPECT_EQ(LoadedIn(SystemLanguage::FRENCH).Yes, "Oui") << "a language's own file needs no English";
}

TEST_F(GameStringsLoaderTest, TheTextsStayWithTheProgramAndTheLoaderAcrossScenes) {
  WriteEnglishAndFrench();
  EXPECT_EQ(GameStringsLoader::GetGameStrings(), GameStrings{}) << "nothing before a loader is made";
  engine::SystemLocale::OverrideForTest(SystemLanguage::FRENCH);
  GameStringsLoader& loader = scene::BuildLocalization(scene_);
  EXPECT_TRUE(scene_.IsKeptAcrossScenes(loader.Object()));
  // The loader's object is marked as kept, so it must outlive the clearing, and the texts with it.
  // The later Reset empties the shared texts even though that object is still in the scene.
  scene_.ClearForNewScene();
  EXPECT_NE(scene_.Find("GameStringsLoader"), nullptr);
  EXPECT_EQ(GameStringsLoader::GetGameStrings().No, "Non");
  GameStringsLoader::Reset();
  EXPECT_EQ(GameStringsLoader::GetGameStrings(), GameStrings{});
}

// Every key gets a text made from its own name, which is read into the record and written out
// again. If two keys shared a member, the later one would overwrite the earlier, and the result
// would differ from the input. An ordered_json compares the order of its members too.
TEST(GameStringsTest, EveryKeyReadsAndWritesItsOwnText) {
  const std::vector<std::string> keys = GameStringsKeys();
  // A key added to or removed from the record needs this number changed as well.
  ASSERT_EQ(keys.size(), 104u);
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "a key twice";
  nlohmann::ordered_json file = nlohmann::ordered_json::object();
  for (const std::string& key : keys) file[key] = "text of " + key;
  GameStrings strings;
  ASSERT_TRUE(engine::Json::FromValue(file, strings));
  EXPECT_EQ(engine::Json::ToValue(strings), file) << "two keys share one text, or a key lost its own";
  // The round trip would also pass if two members were swapped both in reading and in writing.
  // These four lines tie key names to actual members.
  EXPECT_EQ(strings.MoreGames, "text of MoreGames");
  EXPECT_EQ(strings.Movements, "text of Movements");
  EXPECT_EQ(strings.AbreviatedScore, "text of AbreviatedScore");
  EXPECT_EQ(strings.SelectShareApp, "text of SelectShareApp");
}

}  // namespace
}  // namespace game
