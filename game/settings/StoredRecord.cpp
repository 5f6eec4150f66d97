#include "game/settings/StoredRecord.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {

void StoredRecord::WriteText(const std::string& key, std::string text) {
  engine::PreferenceStore& store = engine::PreferenceStore::Current();
  store.SetString(key, std::move(text));
  store.Flush();
}

void StoredRecord::ReportIgnored(const std::string& key, std::string_view reason) {
  engine::Log::Warning("Stored \"" + key + "\" read as absent: " + std::string(reason));
}

}  // namespace game
