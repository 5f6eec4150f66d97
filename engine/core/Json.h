#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRecord.h"
#include "engine/core/JsonRecordReader.h"
#include "engine/core/JsonRecordWriter.h"

namespace engine {

// The outcome of reading a record. A damaged text leaves the record exactly as it was.
struct JsonReadResult {
  bool ok = true;
  std::string reason;  // one short line saying why the text is damaged; empty when ok

  explicit operator bool() const { return ok; }
};

// Records as compact JSON: members in declaration order, no whitespace, never null, numbers in the
// shortest form that reads back to the same value.
class Json {
 public:
  template <JsonRecord Record>
  static std::string Write(const Record& record) {
    return Text(ToValue(record));
  }

  template <JsonRecord Record>
  static nlohmann::ordered_json ToValue(const Record& record) {
    return JsonRecordWriter::ValueOf(record, "");
  }

  // Members are taken by name: a missing one keeps the record's default unless the record requires it,
  // an unknown one is ignored, one of the wrong kind makes the text damaged.
  template <JsonRecord Record>
  static JsonReadResult Read(std::string_view text, Record& record) {
    nlohmann::ordered_json value;
    JsonReadResult parsed = Parse(text, value);
    if (!parsed) return parsed;
    return FromValue(value, record);
  }

  template <JsonRecord Record>
  static JsonReadResult FromValue(const nlohmann::ordered_json& value, Record& record) {
    if (!value.is_object()) return {false, "the top level is not an object"};
    Record candidate = record;
    std::string damage = JsonRecordReader::ReadValue(value, candidate, "");
    if (!damage.empty()) return {false, std::move(damage)};
    record = std::move(candidate);
    return {};
  }

 private:
  static std::string Text(const nlohmann::ordered_json& value);
  static JsonReadResult Parse(std::string_view text, nlohmann::ordered_json& value);
};

}  // namespace engine
