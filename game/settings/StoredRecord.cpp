/*
 * Does the part of record keeping that needs no record type: storing a finished text with a flush,
 * and reporting a value that was read as absent. The reason is shortened once, and the same
 * wording goes to the log and to the store.
 */
#include "game/settings/StoredRecord.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {

void StoredRecord::WriteText(const std::string& key, std::string text) {
  engine::PreferenceStore& store = engine::PreferenceStore::Current();
  store.SetString(key, std::move(text));
  store.Flush();
}

namespace {

// Longer than any reason of ours that quotes short values, so that only a quoted forged value is cut.
constexpr std::size_t LONGEST_REASON = 2 * StoredRecord::QUOTED_CHARACTERS + 200;

// Gives the size of the whole text, not of the part shown.
std::string LengthNote(std::string_view text) {
  return "... (" + std::to_string(text.size()) + " characters)";
}

}  // namespace

void StoredRecord::ReportIgnored(const std::string& key, std::string_view reason) {
  // The limit is 2 * 200 + 200 = 600: a reason of 600 characters is shown whole, one of 601 as its
  // first 200 and "... (601 characters)".
  const std::string shown = reason.size() > LONGEST_REASON
                                ? std::string(reason.substr(0, QUOTED_CHARACTERS)) + LengthNote(reason)
                                : std::string(reason);
  engine::Log::Warning("Stored \"" + key + "\" read as absent: " + shown);
  engine::PreferenceStore::Current().SetAside(key, shown);
}

std::string StoredRecord::Quoted(std::string_view text) {
  if (text.size() <= QUOTED_CHARACTERS) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, QUOTED_CHARACTERS)) + "\"" + LengthNote(text);
}

}  // namespace game
