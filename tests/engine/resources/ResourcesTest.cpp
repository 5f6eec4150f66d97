/*
 * Checks how Resources turns a path without an extension into a file under the data folder, and
 * what callers get when that file is absent, damaged or outside the folder. The fixture points
 * Resources at a temporary data folder before each test and clears the captured log, so tests can
 * count the lines logged. Both the chosen folder and the log are shared by the whole process,
 * which is why the folder is reset afterwards. Load and Find calls report absence by an empty
 * result, Require calls by an exception whose text is compared here.
 */
#include "engine/resources/Resources.h"

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

// RequireRecord fills the members through Fields. Only CurrentGameFlavor is marked as required, so
// a record without it is refused.
struct GameFlavorDatabase {
  int CurrentGameFlavor = 0;
  std::vector<std::string> GameFlavors;

  template <class V>
  void Fields(V& v) {
    v("CurrentGameFlavor", CurrentGameFlavor, JsonPresence::REQUIRED);
    v("GameFlavors", GameFlavors);
  }
};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetDataFolder(DataFolder());
    Log::ClearCaptured();
  }
  // An empty path withdraws the chosen folder, so that the environment or the program's own folder
  // decides again.
  void TearDown() override { Resources::SetDataFolder({}); }

  std::filesystem::path DataFolder() const { return root_.Path() / "data"; }
  void Write(const std::string& relativeFile, const std::string& text) const {
    TemporaryFolder::WriteFile(DataFolder() / relativeFile, text);
  }
  // Beside the data folder, where only an escaping path could reach.
  void WriteOutside(const std::string& relativeFile, const std::string& text) const {
    TemporaryFolder::WriteFile(root_.Path() / relativeFile, text);
  }
  std::filesystem::path Outside() const { return root_.Path(); }

  // Runs load and returns the text of the MissingResource it throws. Any other exception passes
  // through and fails the test; if there is none, the fixed text returned matches none of the
  // expected messages.
  static std::string MessageOf(const std::function<void()>& load) {
    try {
      load();
    } catch (const MissingResource& missing) {
      return missing.what();
    }
    return "nothing was thrown";
  }

 private:
  TemporaryFolder root_;
};

struct LookupCase {
  std::vector<const char*> extensionsPresent;
  const char* expectedExtension;
};

TEST_F(ResourcesTest, TextIsLookedForAsJsonThenTxtThenHtml) {
  const std::vector<LookupCase> cases = {
      {{".json", ".txt", ".html"}, ".json"},
      {{".txt", ".html"}, ".txt"},
      {{".html"}, ".html"},
      {{".html", ".png"}, ".html"},
  };
  for (const LookupCase& lookup : cases) {
    SCOPED_TRACE(lookup.expectedExtension);
    // Files of the case before must go: a .json left from the first case would win in the second,
    // which expects .txt.
    std::filesystem::remove_all(DataFolder());
    for (const char* extension : lookup.extensionsPresent) {
      // Each file's text names its own extension, so the text loaded tells which file was chosen.
      Write(std::string("Databases/GameFlavor") + extension, std::string("from ") + extension);
    }
    EXPECT_EQ(Resources::LoadText("Databases/GameFlavor"), std::string("from ") + lookup.expectedExtension);
    EXPECT_EQ(Resources::RequireText("Databases/GameFlavor"),
              std::string("from ") + lookup.expectedExtension);
  }
}

TEST_F(ResourcesTest, FindTriesTheGivenExtensionsInOrder) {
  Write("Sprites/spot_highlight.png", "png");
  Write("Sprites/spot_highlight.webp", "webp");
  Write("Sprites/spot_highlight.json", "json");
  // The .webp and .json files lie beside it, but only the extensions passed in count, in the order
  // given.
  EXPECT_EQ(Resources::Find("Sprites/spot_highlight", {".png"}), DataFolder() / "Sprites/spot_highlight.png");
  EXPECT_EQ(Resources::Find("Sprites/spot_highlight", {".webp", ".png"}),
            DataFolder() / "Sprites/spot_highlight.webp");
  EXPECT_EQ(Resources::Find("Sprites/spot_highlight", {".gif"}), std::filesystem::path());
}

TEST_F(ResourcesTest, MissingResourcesAreAbsentAndRequiredOnesNameThePath) {
  // The name matches but it is a folder, so it must count as absent.
  std::filesystem::create_directories(DataFolder() / "Databases" /
                                      "GameFlavor.json");  // a folder, not a file
  EXPECT_EQ(Resources::LoadText("Databases/GameFlavor"), std::nullopt);
  EXPECT_EQ(Resources::Find("Databases/GameFlavor", {".json"}), std::filesystem::path());
  const std::string message = MessageOf([] { Resources::RequireText("Databases/GameFlavor"); });
  EXPECT_EQ(message, "Missing resource \"Databases/GameFlavor\" (looked for " +
                         (DataFolder() / "Databases/GameFlavor").string() + ".json, .txt, .html)");
  // An absent resource is no warning by itself: neither the empty results nor the exception leave
  // a line in the log.
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(ResourcesTest, PathsLeadingOutsideTheDataFolderAreRefused) {
  // The files outside really exist, so an empty result means the path was refused, not that
  // nothing was there: from the data folder, "../secret" with .json added would reach this one.
  WriteOutside("secret.json", "outside");
  WriteOutside("Strings/secret.json", "outside");
  Write("Strings/English.json", "inside");
  const std::vector<std::string> escaping = {
      "../secret", "Strings/../../secret", "..", (Outside() / "secret").string(), "..\\secret", "",
  };
  for (const std::string& path : escaping) {
    SCOPED_TRACE(path);
    // Cleared for each path, so that the single line counted below belongs to this LoadText call
    // alone.
    Log::ClearCaptured();
    EXPECT_EQ(Resources::LoadText(path), std::nullopt);
    EXPECT_EQ(Log::Captured().size(), 1u);
    EXPECT_EQ(Resources::Find(path, {".json"}), std::filesystem::path());
    EXPECT_NE(MessageOf([&path] { Resources::RequireText(path); }).find("Refused resource path"),
              std::string::npos);
  }
  EXPECT_EQ(Resources::LoadText("Strings/English"), "inside");
}

TEST_F(ResourcesTest, RequireRecordReadsAWholeRecord) {
  Write("Databases/GameFlavor.json", R"({"CurrentGameFlavor":2,"GameFlavors":["Classic","Vegas"]})");
  const auto database = Resources::RequireRecord<GameFlavorDatabase>("Databases/GameFlavor");
  EXPECT_EQ(database.CurrentGameFlavor, 2);
  EXPECT_EQ(database.GameFlavors, (std::vector<std::string>{"Classic", "Vegas"}));
}

struct DamagedRecordCase {
  const char* text;
  const char* reason;
};

TEST_F(ResourcesTest, RequireRecordRefusesADamagedRecordInOneLine) {
  // The cases fail at successive stages: the JSON does not parse, its top level is an array, a
  // required member is absent, a member has the wrong type.
  const std::vector<DamagedRecordCase> cases = {
      {R"({"CurrentGameFlavor":2,)", "not valid JSON"},
      {R"(["Classic"])", "the top level is not an object"},
      {R"({"GameFlavors":[]})", "CurrentGameFlavor: required member is missing"},
      {R"({"CurrentGameFlavor":"2"})", "CurrentGameFlavor: expected an integer"},
  };
  const std::string file = (DataFolder() / "Databases/GameFlavor.json").string();
  for (const DamagedRecordCase& damaged : cases) {
    SCOPED_TRACE(damaged.text);
    Write("Databases/GameFlavor.json", damaged.text);
    const std::string message =
        MessageOf([] { Resources::RequireRecord<GameFlavorDatabase>("Databases/GameFlavor"); });
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // message begins with the resource and its file.
    EXPECT_EQ(message.rfind("Damaged resource \"Databases/GameFlavor\" (" + file + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(damaged.reason), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
}

// Takes the sources away one by one, strongest first, and checks that the next one then decides.
TEST_F(ResourcesTest, TheDataFolderComesFromTheSetFolderThenTheEnvironmentThenBesideTheProgram) {
  ScopedVariable fromEnvironment("VELMORA_DATA_DIR", Outside().c_str());
  EXPECT_EQ(Resources::DataFolder(), DataFolder());
  Resources::SetDataFolder({});
  EXPECT_EQ(Resources::DataFolder(), Outside());

  char* base = SDL_GetBasePath();
  ASSERT_NE(base, nullptr);
  // The path copies the text, so SDL's string can be freed straight after.
  const std::filesystem::path besideProgram = std::filesystem::path(base) / "data";
  SDL_free(base);
  // False when the folder was there already; only a folder made by this test is removed at the
  // end.
  const bool made = std::filesystem::create_directory(besideProgram);
  // A variable that is set but empty counts as not set.
  ScopedVariable unset("VELMORA_DATA_DIR", "");
  EXPECT_EQ(Resources::DataFolder(), besideProgram);
  if (made) std::filesystem::remove(besideProgram);
}

}  // namespace
}  // namespace engine
