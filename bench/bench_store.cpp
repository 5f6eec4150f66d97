#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/PreferenceStore.h"
#include "game/rules/PlayerMovement.h"
#include "game/rules/PlayerMovementHistoryStore.h"
#include "game/settings/CardLabels.h"
#include "game/settings/Preferences.h"
#include "game/settings/SavedGame.h"

namespace {

// A save as play makes it: the match's snapshot and its history, which has grown by one movement since the
// last save (every tenth save is an undo, which drops a movement and records the undo), in one commit.
// The history starts at the benchmark's argument, so that a long match is measured as it is played; every
// tenth save the table rests and the log is folded, as the game does, untimed.

std::filesystem::path FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

game::SavedGame MidMatchSnapshot() {
  const std::vector<std::string>& cards = game::CardLabels::All();
  const std::vector<std::string> spots = {"Stock",       "Waste",       "Pile1",      "Pile2", "Pile3",
                                          "Pile4",       "Pile5",       "Pile6",      "Pile7", "Foundation1",
                                          "Foundation2", "Foundation3", "Foundation4"};
  game::SavedGame savedGame;
  savedGame.Score = 415;
  savedGame.Movements = 120;
  savedGame.GameSeed = 1948273645;
  savedGame.TimeElapsed = "07:41";
  std::size_t next = 0;
  for (const std::string& spot : spots) {
    game::TableSpotData data;
    data.name = spot;
    for (int order = 0; order < 4 && next < cards.size(); ++order)
      data.cards.push_back({cards[next++], order, order % 2 == 0});
    savedGame.TableSpotsData.push_back(std::move(data));
  }
  while (next < cards.size()) {
    savedGame.TableSpotsData[0].cards.push_back(
        {cards[next], static_cast<int>(savedGame.TableSpotsData[0].cards.size()), false});
    ++next;
  }
  return savedGame;
}

// A move of a run of two cards between piles that uncovers a card: a record of the usual size.
game::PlayerMovement TypicalMovement(int index) {
  game::PlayerMovement movement = game::PlayerMovement::OfKind(game::PlayerMovementType::DRAG_AND_DROP);
  const std::vector<std::string>& cards = game::CardLabels::All();
  movement.carsdName = {cards[static_cast<std::size_t>(index) % cards.size()],
                        cards[static_cast<std::size_t>(index + 7) % cards.size()]};
  movement.oldTableSpotName = "Pile" + std::to_string(index % 7 + 1);
  movement.newTableSpotName = "Pile" + std::to_string((index + 3) % 7 + 1);
  movement.needsFlip = index % 3 == 0;
  return movement;
}

constexpr int SAVES_BETWEEN_RESTS = 10;

double Percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[rank];
}

void BM_SaveAsPlayed(benchmark::State& state) {
  const std::filesystem::path folder = FreshFolder();
  if (folder.empty()) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  std::vector<double> saveMicros;
  double bytesPerSave = 0.0;
  {
    engine::PreferenceStore store(folder / "preferences.db");
    engine::PreferenceStore::SetCurrent(&store);
    game::PlayerMovementHistoryStore history;
    std::size_t historySize = 0;
    const auto movements = static_cast<int>(state.range(0));
    for (int i = 0; i < movements; ++i) history.Append(TypicalMovement(i));
    historySize = static_cast<std::size_t>(movements);
    game::SavedGame savedGame = MidMatchSnapshot();
    history.Write();
    game::Preferences::SaveGame(savedGame);
    store.Checkpoint();

    int saves = 0;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      if (++saves % 10 == 0) {
        history.Erase(historySize - 1);
        history.Append(game::PlayerMovement::OfKind(game::PlayerMovementType::UNDO));
      } else {
        history.Append(TypicalMovement(saves));
        ++historySize;
      }
      ++savedGame.Movements;
      history.Write();
      game::Preferences::SaveGame(savedGame);
      const auto end = std::chrono::steady_clock::now();
      saveMicros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
      bytesPerSave =
          static_cast<double>(history.Text().size() + store.GetString(game::Preferences::SAVED_GAME).size());
      // A player rests between a few moves, and the game folds the log then, outside the timed save.
      if (saves % SAVES_BETWEEN_RESTS == 0) store.Checkpoint();
    }
    if (store.HasPendingChanges()) state.SkipWithError("a save was not flushed");
    engine::PreferenceStore::SetCurrent(nullptr);
  }
  std::filesystem::remove_all(folder);
  if (saveMicros.empty()) return;
  state.counters["median_us"] = Percentile(saveMicros, 0.5);
  state.counters["p99_us"] = Percentile(saveMicros, 0.99);
  state.counters["max_us"] = *std::max_element(saveMicros.begin(), saveMicros.end());
  state.counters["stored_bytes"] = bytesPerSave;
}

// The fold of the write-ahead log into the file, which the game does when the table rests or the app
// pauses, never inside a frame of play: one fold after a hundred saves of a long match.
void BM_CheckpointAtRest(benchmark::State& state) {
  const std::filesystem::path folder = FreshFolder();
  if (folder.empty()) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  {
    engine::PreferenceStore store(folder / "preferences.db");
    engine::PreferenceStore::SetCurrent(&store);
    game::PlayerMovementHistoryStore history;
    for (int i = 0; i < 300; ++i) history.Append(TypicalMovement(i));
    game::SavedGame savedGame = MidMatchSnapshot();
    for (auto _ : state) {
      state.PauseTiming();
      for (int save = 0; save < 100; ++save) {
        history.Append(TypicalMovement(save));
        ++savedGame.Movements;
        history.Write();
        game::Preferences::SaveGame(savedGame);
      }
      state.ResumeTiming();
      store.Checkpoint();
    }
    engine::PreferenceStore::SetCurrent(nullptr);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_SaveAsPlayed)->Arg(300)->Arg(1000)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckpointAtRest)->Iterations(20)->Unit(benchmark::kMillisecond);
