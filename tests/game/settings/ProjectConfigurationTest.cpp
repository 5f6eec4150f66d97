/*
 * Writes a GameFlavor database into the test's data folder and checks which record
 * ProjectConfiguration picks from it. The first successful read is kept until Reset, so a test
 * that swaps the database has to call Reset before the new one is seen, while a read that threw is
 * tried anew on the next call. The last test turns from written databases to the shipped one.
 */
#include "game/settings/ProjectConfiguration.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/MissingResource.h"
#include "engine/resources/Resources.h"
#include "game/settings/GameFlavorDatabase.h"
#include "tests/game/settings/StoredSettingsTest.h"

namespace game {
namespace {

class ProjectConfigurationTest : public StoredSettingsTest {
 protected:
  void WriteDatabase(const std::string& text) const { WriteResource("Databases/GameFlavor.json", text); }

  // Each edition's record with a limit that tells the records apart.
  void WriteDatabaseOfThreeEditions(int current) const {
    WriteDatabase(R"({"CurrentGameFlavor":)" + std::to_string(current) + R"(,"GameFlavors":[)" +
                  R"({"Flavor":0,"GameTimeLimitInSeconds":-1},)" +
                  R"({"Flavor":1,"GameTimeLimitInSeconds":300},)" +
                  R"({"Flavor":2,"GameTimeLimitInSeconds":600}]})");
  }

  // Catches just MissingResource; another exception type would escape and fail the test. The text
  // returned when nothing is thrown matches none of the expected messages, so an accepted database
  // fails too.
  static std::string FailureOfFirstRead() {
    try {
      ProjectConfiguration::GameFlavor();
    } catch (const engine::MissingResource& error) {
      return error.what();
    }
    return "no failure";
  }
};

TEST_F(ProjectConfigurationTest, TheCurrentEditionsRecordIsUsed) {
  WriteDatabaseOfThreeEditions(2);
  EXPECT_EQ(ProjectConfiguration::GameFlavor().Flavor, GameFlavorId::TAVERNO);
  EXPECT_EQ(ProjectConfiguration::GameFlavor().GameTimeLimitInSeconds, 600.0f);
}

// Two records carry edition 1, and the one with 300 stands before the one with 900. The first
// match is taken whole, so Tip stays false and nothing is merged from the later record.
TEST_F(ProjectConfigurationTest, TheFirstRecordOfTheEditionWins) {
  WriteDatabase(R"({"CurrentGameFlavor":1,"GameFlavors":[{"Flavor":0,"GameTimeLimitInSeconds":50},)"
                R"({"Flavor":1,"GameTimeLimitInSeconds":300,"Tip":false},)"
                R"({"Flavor":1,"GameTimeLimitInSeconds":900,"Tip":true}]})");
  const GameFlavor& flavor = ProjectConfiguration::GameFlavor();
  EXPECT_EQ(flavor.GameTimeLimitInSeconds, 300.0f);
  EXPECT_FALSE(flavor.Tip);
}

// MagicWand is the one member given besides the edition, and its value is the opposite of the
// other switches' defaults, which shows that it was read. The absent limit stays -1.
TEST_F(ProjectConfigurationTest, MembersARecordLeavesOutKeepTheirValuesOnCreation) {
  WriteDatabase(R"({"CurrentGameFlavor":2,"GameFlavors":[{"Flavor":2,"MagicWand":false}]})");
  const GameFlavor& flavor = ProjectConfiguration::GameFlavor();
  EXPECT_EQ(flavor.GameTimeLimitInSeconds, -1.0f);
  EXPECT_TRUE(flavor.Tip);
  EXPECT_FALSE(flavor.MagicWand);
  EXPECT_TRUE(flavor.Undo);
  EXPECT_TRUE(flavor.SugestAutoComplete);
  EXPECT_EQ(flavor.CardInputOptions, CardInputOptions::DRAG_OR_TOUCH);
  EXPECT_EQ(flavor.FoundationCandidateCardInputOptions, CardInputOptions::DRAG_OR_TOUCH);
  EXPECT_TRUE(flavor.DisplayMovementsHUD);
}

TEST_F(ProjectConfigurationTest, AppNamePerEdition) {
  struct Case {
    int current;
    const char* appName;
  };
  for (const Case c :
       {Case{0, "VELMORA_ANDROID"}, Case{1, "VELMORA_ANDROID_KORVAL"}, Case{2, "VELMORA_ANDROID"}}) {
    // Without this the second and third pass would still see edition 0 from the first.
    ProjectConfiguration::Reset();
    WriteDatabaseOfThreeEditions(c.current);
    EXPECT_EQ(ProjectConfiguration::AppName(), c.appName) << "edition " << c.current;
  }
}

TEST_F(ProjectConfigurationTest, TheDatabaseIsReadOncePerRun) {
  WriteDatabaseOfThreeEditions(1);
  EXPECT_EQ(ProjectConfiguration::GameFlavor().Flavor, GameFlavorId::KORVAL);
  // This overwrite goes unnoticed, since edition 1 is already held; after Reset the same file
  // yields edition 0.
  WriteDatabaseOfThreeEditions(0);
  EXPECT_EQ(ProjectConfiguration::GameFlavor().Flavor, GameFlavorId::KORVAL);
  ProjectConfiguration::Reset();
  EXPECT_EQ(ProjectConfiguration::GameFlavor().Flavor, GameFlavorId::ARDENT);
}

TEST_F(ProjectConfigurationTest, AnUnusableDatabaseStopsStartUpWithOneMessage) {
  struct Case {
    const char* what;
    const char* text;  // null: no database at all
    const char* message;
  };
  // Known editions appear in the message by name and an unknown one by its number, 7. Where a
  // member is missing, the message gives its path, such as GameFlavors[0].Flavor.
  const std::vector<Case> cases = {
      {"missing", nullptr, "Missing resource \"Databases/GameFlavor\""},
      {"no record for the current edition",
       R"({"CurrentGameFlavor":2,"GameFlavors":[{"Flavor":0},{"Flavor":1}]})",
       "\"Databases/GameFlavor\" has no record for its current edition TAVERNO"},
      {"no records", R"({"CurrentGameFlavor":0,"GameFlavors":[]})",
       "\"Databases/GameFlavor\" has no record for its current edition ARDENT"},
      {"an edition this build does not know", R"({"CurrentGameFlavor":7,"GameFlavors":[{"Flavor":0}]})",
       "has no record for its current edition 7"},
      {"no current edition", R"({"GameFlavors":[{"Flavor":0}]})",
       "CurrentGameFlavor: required member is missing"},
      {"a record without its edition", R"({"CurrentGameFlavor":0,"GameFlavors":[{"Tip":false}]})",
       "GameFlavors[0].Flavor: required member is missing"},
      {"not JSON", "CurrentGameFlavor = 0", "Damaged resource \"Databases/GameFlavor\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProjectConfiguration::Reset();
    // Removes what the previous case wrote, so a null text really means that no database exists.
    // std::filesystem::remove returns false without an error when the file is not there.
    std::filesystem::remove(DataFolder() / "Databases/GameFlavor.json");
    if (c.text != nullptr) WriteDatabase(c.text);
    const std::string message = FailureOfFirstRead();
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_NE(message.find("Databases/GameFlavor"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

// There is no Reset between the two reads: the failure itself must leave nothing behind. The first
// read throws because no database has been written yet.
TEST_F(ProjectConfigurationTest, AFailedReadIsNotCached) {
  EXPECT_THROW(ProjectConfiguration::GameFlavor(), engine::MissingResource);
  WriteDatabaseOfThreeEditions(1);
  EXPECT_EQ(ProjectConfiguration::GameFlavor().Flavor, GameFlavorId::KORVAL);
}

// The database that ships: a damaged or incomplete one would only show when the app refuses to start.
TEST_F(ProjectConfigurationTest, TheShippedDatabaseDescribesEveryEdition) {
  // The empty path takes the resources off the test's own folder. It has to come before the first
  // read, whose result is kept.
  engine::Resources::SetDataFolder({});
  const GameFlavorDatabase database = GameFlavorDatabase::Load();
  EXPECT_EQ(database.CurrentGameFlavor, GameFlavorId::ARDENT);

  const GameFlavor& current = ProjectConfiguration::GameFlavor();
  EXPECT_LE(current.GameTimeLimitInSeconds, 0.0f);
  EXPECT_TRUE(current.Tip);
  EXPECT_TRUE(current.MagicWand);
  EXPECT_TRUE(current.Undo);
  EXPECT_TRUE(current.DisplayMovementsHUD);

  const GameFlavor* korval = database.FindFirst(GameFlavorId::KORVAL);
  const GameFlavor* taverno = database.FindFirst(GameFlavorId::TAVERNO);
  // FindFirst gives null when an edition has no record, so the test stops here before the pointers
  // are used.
  ASSERT_NE(korval, nullptr);
  ASSERT_NE(taverno, nullptr);
  EXPECT_GT(korval->GameTimeLimitInSeconds, 0.0f);
  EXPECT_FALSE(korval->DisplayMovementsHUD);
  EXPECT_GT(taverno->GameTimeLimitInSeconds, 0.0f);
  EXPECT_TRUE(taverno->Tip);
  EXPECT_TRUE(taverno->Undo);
  EXPECT_NE(*korval, *taverno);
}

}  // namespace
}  // namespace game
