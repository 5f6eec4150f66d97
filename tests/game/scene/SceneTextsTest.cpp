#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A text a player reads comes from the string file of their language, never from the scene's code: a
// literal handed to a text setter there would show in English whatever the language. The setters are those
// of the interface's texts and fields.
const std::vector<std::string> TEXT_SETTERS{"SetText", "SetPlaceholder", "SetPlaceholderText"};

struct Offence {
  std::string where;
  std::string line;
};

// A call of a setter whose first argument starts with a string literal holding a letter.
bool HandsOverALiteral(const std::string& line, const std::string& setter) {
  for (std::size_t at = line.find(setter + "("); at != std::string::npos;
       at = line.find(setter + "(", at + 1)) {
    std::size_t argument = at + setter.size() + 1;
    while (argument < line.size() && line[argument] == ' ') ++argument;
    if (argument >= line.size() || line[argument] != '"') continue;
    const std::size_t close = line.find('"', argument + 1);
    const std::string literal =
        line.substr(argument + 1, close == std::string::npos ? std::string::npos : close - argument - 1);
    for (char c : literal) {
      if (std::isalpha(static_cast<unsigned char>(c))) return true;
    }
  }
  return false;
}

std::vector<Offence> LiteralTextsIn(const std::filesystem::path& folder) {
  std::vector<Offence> offences;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream file(entry.path());
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
      ++number;
      for (const std::string& setter : TEXT_SETTERS) {
        if (HandsOverALiteral(line, setter))
          offences.push_back({entry.path().string() + ":" + std::to_string(number), line});
      }
    }
  }
  return offences;
}

TEST(SceneTextsTest, TheSceneHandsNoLiteralTextToAnythingAPlayerReads) {
  const std::vector<Offence> offences = LiteralTextsIn(std::filesystem::path(VELMORA_SOURCE_DIR) / "scene");
  for (const Offence& offence : offences) ADD_FAILURE() << offence.where << ": " << offence.line;
}

TEST(SceneTextsTest, TheCheckSeesALiteralAndLetsAKeyOrANumberPass) {
  EXPECT_TRUE(HandsOverALiteral(R"(title->SetText("Quit the game?");)", "SetText"));
  EXPECT_TRUE(HandsOverALiteral(R"(field.SetPlaceholder( "Your e-mail");)", "SetPlaceholder"));
  EXPECT_FALSE(HandsOverALiteral(R"(title->SetText(strings.QuitApplicationPopupTitle);)", "SetText"));
  EXPECT_FALSE(HandsOverALiteral(R"(score->SetText("0");)", "SetText"));
  EXPECT_FALSE(HandsOverALiteral(R"(score->SetText(std::to_string(points));)", "SetText"));
}

}  // namespace
