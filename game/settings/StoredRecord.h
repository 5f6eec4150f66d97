#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Json.h"
#include "engine/store/PreferenceStore.h"

namespace game {

// Every JSON text the game keeps goes through here, so that damage is treated alike under every key: the
// text reads as absent, one warning names the key and the reason, and the text stays in the store until a
// valid record replaces it, with a copy kept aside by the store then, so that nothing is lost by merely
// reading or by the next write.
//
// The game only ever writes whole records, so the records declare every member they write as required:
// a text lacking one was not written whole by us. A member added in a later version must be declared as
// one that may be absent, or the records stored by earlier versions would all read as damaged.
class StoredRecord {
 public:
  // Nothing when the key is absent, holds an empty text, or holds a damaged one.
  template <engine::JsonRecord Record>
  static std::optional<Record> Read(const std::string& key) {
    const engine::PreferenceValue* value = engine::PreferenceStore::Current().Find(key);
    if (value == nullptr) return std::nullopt;
    if (const int* number = std::get_if<int>(value)) {
      ReportIgnored(key, "holds the integer " + std::to_string(*number) + " instead of a text");
      return std::nullopt;
    }
    const std::string& text = std::get<std::string>(*value);
    if (text.empty()) return std::nullopt;
    Record record;
    const engine::JsonReadResult result = engine::Json::Read(text, record);
    if (!result) {
      ReportIgnored(key, result.reason);
      return std::nullopt;
    }
    return record;
  }

  // Records are written with a flush: each one is worth keeping should the app be killed right after.
  template <engine::JsonRecord Record>
  static void Write(const std::string& key, const Record& record) {
    WriteText(key, engine::Json::Write(record));
  }

  static void WriteText(const std::string& key, std::string text);

  // The warning names the key and says why; a reason that quotes a huge stored value is cut short. The
  // store keeps a copy of the value aside before anything overwrites it.
  static void ReportIgnored(const std::string& key, std::string_view reason);

  // A stored text as a log line may quote it: in quotes, and when it is long only its first
  // QUOTED_CHARACTERS characters followed by its length, since a forged value can run to megabytes.
  static std::string Quoted(std::string_view text);
  static constexpr std::size_t QUOTED_CHARACTERS = 200;
};

}  // namespace game
