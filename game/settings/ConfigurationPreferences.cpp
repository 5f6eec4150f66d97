/*
 * Reads and writes the settings record, replaces style numbers that are out of range, and
 * remembers the last stored value together with its result. A save first compares with such a
 * reading, so an unchanged record is not written.
 */
#include "game/settings/ConfigurationPreferences.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/settings/StoredRecord.h"

namespace game {

namespace {

// Puts the default in place of a style number outside 0 .. count - 1 and says so in `report`.
template <class Style>
void KeepInRange(Style& style, int count, const char* member, std::string& report) {
  const int number = static_cast<int>(style);
  // With the four card faces, 0 to 3 pass and 4 is replaced.
  if (number >= 0 && number < count) return;
  // Entries are joined by commas: face 9 and back 7 give "CardFaceType 9, CardBackType 7".
  report += std::string(report.empty() ? "" : ", ") + member + " " + std::to_string(number);
  // An empty-braced enum is 0, which is CLASSIC or DEFAULT in the three style types.
  style = Style{};
}

Configuration ReadStored() {
  Configuration configuration =
      StoredRecord::Read<Configuration>(ConfigurationPreferences::CONFIGURATION).value_or(Configuration{});
  std::string report;
  KeepInRange(configuration.CardFaceType, CARD_FACE_TYPE_COUNT, "CardFaceType", report);
  KeepInRange(configuration.CardBackType, CARD_BACK_TYPE_COUNT, "CardBackType", report);
  KeepInRange(configuration.BackgroundType, BACKGROUND_TYPE_COUNT, "BackgroundType", report);
  if (!report.empty()) {
    engine::Log::Warning(std::string("Stored \"") + ConfigurationPreferences::CONFIGURATION +
                         "\" names no such style (" + report + "): the default style is used instead");
  }
  return configuration;
}

}  // namespace

Configuration ConfigurationPreferences::GetConfiguration() {
  const engine::PreferenceValue* stored = engine::PreferenceStore::Current().Find(CONFIGURATION);
  if (stored == nullptr) {
    // Forgotten with the key, so a record stored later is judged and reported anew.
    lastJudged.reset();
    return Configuration{};
  }
  // Compares the stored value itself, so a change made under the key by other code is noticed.
  if (lastJudged && lastJudged->stored == *stored) return lastJudged->configuration;
  const Configuration configuration = ReadStored();
  lastJudged = Judged{*stored, configuration};
  return configuration;
}

void ConfigurationPreferences::SaveConfiguration(const Configuration& configuration) {
  // With no record stored, saving the defaults writes nothing, since they equal what an absent key
  // reads as.
  if (GetConfiguration() == configuration) return;
  StoredRecord::Write(CONFIGURATION, configuration);
}

}  // namespace game
