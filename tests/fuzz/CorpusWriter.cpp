// Writes the seed corpus of every fuzz target from the game's own writers: records as a played match
// stores them, the shipped resources, and store files holding them.
//
//   fuzz_corpus OUTPUT_FOLDER
//
// Each target's seeds go to OUTPUT_FOLDER/<target>/.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/resources/MissingResource.h"
#include "engine/resources/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "game/scoring/StatsHandler.h"
#include "game/settings/ConfigurationPreferences.h"
#include "game/settings/JsonHelper.h"
#include "game/settings/PlayerMovementRecord.h"
#include "game/settings/Preferences.h"
#include "game/table/GameHandler.h"
#include "game/table/MatchResults.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "tests/fuzz/support/FuzzEnvironment.h"
#include "tests/fuzz/support/MatchTable.h"

namespace {

namespace fs = std::filesystem;
using game::Preferences;

class Corpus {
 public:
  explicit Corpus(fs::path folder) : folder_(std::move(folder)) {}

  void Put(const std::string& target, const std::string& content) {
    const fs::path file = folder_ / target / ("seed-" + std::to_string(++count_[target]));
    fuzz::WriteFile(file, content);
  }

 private:
  fs::path folder_;
  std::map<std::string, int> count_;
};

std::string Text(engine::PreferenceStore& store, const char* key) { return store.GetString(key); }

void WriteStats(Corpus& corpus) {
  fuzz::MemoryStore memory;
  corpus.Put("stats_record", engine::Json::Write(game::Stats{}));
  game::MatchResults win;
  win.CurrentScore = 640;
  win.TimeBasedBonus = 412;
  win.CurrentMovements = 118;
  win.CurrentTime = "03:07";
  win.TotalUndos = 2;
  game::StatsHandler::SaveVictory(win);
  corpus.Put("stats_record", Text(memory.Get(), Preferences::STATS));
  win.CurrentTime = "01:02:05";
  win.TotalTips = 1;
  game::StatsHandler::SaveVictory(win);
  corpus.Put("stats_record", Text(memory.Get(), Preferences::STATS));
}

void WriteConfiguration(Corpus& corpus) {
  corpus.Put("configuration_record", engine::Json::Write(game::Configuration{}));
  game::Configuration changed;
  changed.RightHandedMode = false;
  changed.BackgroundMusic = false;
  changed.CardFaceType = static_cast<game::CardFaceType>(game::CARD_FACE_TYPE_COUNT - 1);
  changed.CardBackType = static_cast<game::CardBackType>(game::CARD_BACK_TYPE_COUNT - 1);
  changed.BackgroundType = static_cast<game::BackgroundType>(game::BACKGROUND_TYPE_COUNT - 1);
  corpus.Put("configuration_record", engine::Json::Write(changed));
}

void WriteWindowPlacements(Corpus& corpus) {
  corpus.Put("window_placement", engine::WindowPlacement{{120, 40}, {540, 1110}, false}.ToText());
  corpus.Put("window_placement", engine::WindowPlacement{{-1920, 0}, {1920, 1080}, true}.ToText());
}

// The integer keys target's layout: a kind byte per key, then the integer or a length byte and the text.
std::string KeyValues(const std::vector<std::optional<std::string>>& texts, int drawMode, int vegasMode) {
  std::string input;
  const auto integer = [&input](int value) {
    input += '\1';
    for (int shift = 0; shift < 32; shift += 8) input += static_cast<char>((value >> shift) & 0xFF);
  };
  integer(drawMode);
  integer(vegasMode);
  for (const std::optional<std::string>& text : texts) {
    if (!text) {
      input += '\0';
      continue;
    }
    input += '\2';
    input += static_cast<char>(std::min<std::size_t>(text->size(), 255));
    input += text->substr(0, 255);
  }
  return input;
}

struct PlayedMatch {
  std::vector<std::string> savedGames;
  std::vector<std::string> histories;
};

// A dealt match, then draws, a recycle, a tip, the magic wand and undos, each stored as the game stores it.
PlayedMatch PlayAMatch() {
  fuzz::MatchTable& table = fuzz::MatchTable::Get();
  game::GameHandler& handler = table.Handler();
  engine::PreferenceStore& store = table.Store();
  PlayedMatch played;
  const auto keep = [&] {
    table.SettleWithin(10.0);
    played.savedGames.push_back(Text(store, Preferences::SAVED_GAME));
    played.histories.push_back(Text(store, Preferences::PLAYER_MOVEMENTS));
  };
  keep();
  game::Stock& stock = *table.Table().tableSpots->stock;
  for (int draw = 0; draw < 3; ++draw) {
    stock.OnBuyCard();
    keep();
  }
  handler.UseTip(nullptr);
  keep();
  handler.UseMagicWand(nullptr);
  keep();
  handler.UseUndo();
  keep();
  for (int draw = 0; draw < 30; ++draw) {
    stock.OnBuyCard();
    table.SettleWithin(10.0);
  }
  keep();
  handler.UseUndo();
  keep();
  return played;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A store file holding the values given, as the game leaves it when it quits.
std::string StoreFile(const std::vector<std::pair<const char*, std::string>>& texts) {
  const fs::path folder = fuzz::ScratchFolder() / "corpus-store";
  fs::remove_all(folder);
  const fs::path file = folder / "preferences.db";
  fs::create_directories(folder);
  {
    engine::PreferenceStore store(file);
    store.SetInt(Preferences::DRAW_MODE, 3);
    store.SetInt(Preferences::VEGAS_MODE, 1);
    for (const auto& [key, text] : texts) store.SetString(key, text);
    store.Flush();
  }
  return ReadFile(file);
}

void WriteStoredMatches(Corpus& corpus) {
  const PlayedMatch played = PlayAMatch();
  for (std::size_t index = 0; index < played.savedGames.size(); ++index) {
    corpus.Put("saved_game_record", played.savedGames[index]);
    corpus.Put("player_movements_record",
               played.savedGames[index] + std::string(1, '\0') + played.histories[index]);
  }
  const std::string& savedGame = played.savedGames[played.savedGames.size() - 2];
  const std::string& history = played.histories[played.histories.size() - 2];
  const std::string stats = engine::Json::Write(game::Stats{});
  const std::string configuration = engine::Json::Write(game::Configuration{});
  corpus.Put("integer_keys", KeyValues({}, 1, 0));
  corpus.Put("integer_keys",
             KeyValues({stats, configuration, history, savedGame, "120 40 540 1110 0"}, 3, 1));

  corpus.Put("store_file", StoreFile({{Preferences::STATS, stats},
                                      {game::ConfigurationPreferences::CONFIGURATION, configuration},
                                      {engine::WindowPlacement::STORE_KEY, "120 40 540 1110 0"}}));
  corpus.Put("store_file", StoreFile({{Preferences::SAVED_GAME, savedGame},
                                      {Preferences::PLAYER_MOVEMENTS, history},
                                      {Preferences::STATS, stats}}));
  // A history longer than a page of the file, which the store keeps in chunks.
  std::vector<game::PlayerMovementRecord> tips(120, game::PlayerMovementRecord{{}, "", "", 3, false, 0});
  corpus.Put("store_file", StoreFile({{Preferences::PLAYER_MOVEMENTS, game::JsonHelper::arrayToJson(tips)}}));
}

void WriteResources(Corpus& corpus) {
  const auto shipped = [](std::string_view path) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) throw engine::MissingResource("No shipped " + std::string(path));
    return *text;
  };
  // Even first bytes replace the language's own file, odd ones the English file.
  corpus.Put("game_strings", std::string(1, '\0') + shipped("Strings/German"));
  corpus.Put("game_strings", std::string(1, '\0') + shipped("Strings/Greek"));
  corpus.Put("game_strings", std::string(1, '\1') + shipped("Strings/English"));
  corpus.Put("game_flavor_database", shipped("Databases/GameFlavor"));
  corpus.Put("game_score_database", shipped("Databases/GameScore"));
}

// Every shipped rules page whole, and each of its sections alone under the page's head: the fuzzer mutates
// small pages many times faster, and each section keeps its own kind of markup (the table diagram, the
// point tables, the lists). A first byte of their own starts them at different type sizes.
void WriteRulesPages(Corpus& corpus) {
  std::vector<fs::path> pages;
  for (const auto& entry : fs::directory_iterator(engine::Resources::DataFolder() / "rules")) {
    if (entry.path().extension() == ".html") pages.push_back(entry.path());
  }
  if (pages.empty()) throw engine::MissingResource("No shipped rules pages");
  std::sort(pages.begin(), pages.end());
  char first = 0;
  const auto put = [&](const std::string& html) { corpus.Put("rules_page", std::string(1, first++) + html); };
  for (const fs::path& page : pages) {
    const std::string html = ReadFile(page);
    put(html);
    const std::size_t body = html.find("<body>");
    const std::size_t end = html.rfind("</body>");
    if (body == std::string::npos || end == std::string::npos) continue;
    const std::string head = html.substr(0, body + 6);
    for (std::size_t section = html.find("<h2", body); section < end;) {
      const std::size_t next = std::min(html.find("<h2", section + 1), end);
      put(head + html.substr(section, next - section) + html.substr(end));
      section = next;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
    return 2;
  }
  fuzz::QuietLog();
  Corpus corpus{fs::path(argv[1])};
  WriteResources(corpus);
  WriteRulesPages(corpus);
  WriteStats(corpus);
  WriteConfiguration(corpus);
  WriteWindowPlacements(corpus);
  WriteStoredMatches(corpus);
  return 0;
}
