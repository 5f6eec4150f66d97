#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "game/settings/CardLabels.h"
#include "game/settings/ProjectConfiguration.h"
#include "game/settings/TableSpotData.h"
#include "tests/support/TemporaryFolder.h"

namespace game {

// Each test gets a preference store on a fresh file and an empty data folder of its own, both installed
// for the game to find, and no cached edition record.
class StoredSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenStore();
    engine::Resources::SetDataFolder(DataFolder());
    ProjectConfiguration::Reset();
    engine::Log::ClearCaptured();
  }

  void TearDown() override {
    ProjectConfiguration::Reset();
    engine::Resources::SetDataFolder({});
    store_.reset();
  }

  engine::PreferenceStore& Store() { return *store_; }

  // Closes the store and opens the same file again, as the next run of the app would.
  void ReopenStore() {
    store_.reset();
    OpenStore();
  }

  std::filesystem::path DataFolder() const { return folder_.Path() / "data"; }
  std::filesystem::path StoreFile() const { return folder_.Path() / "preferences.db"; }

  void WriteResource(std::string_view fileInDataFolder, const std::string& text) const {
    engine::TemporaryFolder::WriteFile(DataFolder() / fileInDataFolder, text);
  }

  static std::vector<std::string> Warnings() {
    std::vector<std::string> warnings;
    for (const engine::Log::Line& line : engine::Log::Captured()) {
      if (line.level == engine::Log::Level::WARNING) warnings.push_back(line.text);
    }
    return warnings;
  }

  static const std::vector<std::string>& SpotNames() {
    static const std::vector<std::string> names = {
        "Stock", "Waste", "Pile1",       "Pile2",       "Pile3",       "Pile4",       "Pile5",
        "Pile6", "Pile7", "Foundation1", "Foundation2", "Foundation3", "Foundation4",
    };
    return names;
  }

  // A table in the middle of a match, in the order the match controller passes the spots: a stock of 20
  // face-down cards, 3 on the waste, the dealt piles with their top cards face up, one foundation started.
  static std::vector<TableSpotData> MidMatchTable() {
    const std::vector<std::size_t> cardsPerSpot = {20, 3, 1, 2, 3, 4, 5, 6, 7, 1, 0, 0, 0};
    const std::vector<std::string>& labels = CardLabels::All();
    std::vector<TableSpotData> spots;
    std::size_t nextLabel = 0;
    for (std::size_t spot = 0; spot < SpotNames().size(); ++spot) {
      TableSpotData data{SpotNames()[spot], {}};
      const bool isStock = spot == 0;
      for (std::size_t order = 0; order < cardsPerSpot[spot]; ++order) {
        const bool isTop = order + 1 == cardsPerSpot[spot];
        data.cards.push_back(
            {labels[nextLabel++], static_cast<int>(order), !isStock && (isTop || spot == 1)});
      }
      spots.push_back(std::move(data));
    }
    return spots;
  }

 private:
  void OpenStore() {
    store_ = std::make_unique<engine::PreferenceStore>(StoreFile());
    engine::PreferenceStore::SetCurrent(store_.get());
  }

  engine::TemporaryFolder folder_;
  std::unique_ptr<engine::PreferenceStore> store_;
};

}  // namespace game
