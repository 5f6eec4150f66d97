#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRecord.h"

namespace engine {

// Fills the declared members of a record from a JSON object by name. The first problem found is kept as
// the damage, named by its path ("TableSpotsData[2].cards[0].isFacedUp: expected a boolean"); once
// damaged, the reader leaves the remaining members alone.
class JsonRecordReader {
 public:
  JsonRecordReader(const nlohmann::ordered_json& object, std::string path)
      : object_(object), path_(std::move(path)) {}

  template <class Field>
  void operator()(std::string_view name, Field& field, JsonPresence presence = JsonPresence::MAY_BE_ABSENT) {
    if (!damage_.empty()) return;
    const std::string memberPath = path_.empty() ? std::string(name) : path_ + "." + std::string(name);
    const auto member = object_.find(std::string(name));
    if (member == object_.end()) {
      if (presence == JsonPresence::REQUIRED) damage_ = memberPath + ": required member is missing";
      return;
    }
    damage_ = ReadValue(*member, field, memberPath);
  }

  const std::string& Damage() const { return damage_; }

  // Reads one value into field; returns why it does not fit, or an empty text when it was read.
  template <class Field>
  static std::string ReadValue(const nlohmann::ordered_json& value, Field& field, const std::string& path) {
    if constexpr (JsonRecord<Field>) {
      if (!value.is_object()) return path + ": expected an object";
      JsonRecordReader reader(value, path);
      field.Fields(reader);
      return reader.Damage();
    } else if constexpr (std::is_enum_v<Field>) {
      std::underlying_type_t<Field> number{};
      std::string damage = ReadInteger(value, number, path);
      if (damage.empty()) field = static_cast<Field>(number);
      return damage;
    } else if constexpr (std::same_as<Field, bool>) {
      if (!value.is_boolean()) return path + ": expected a boolean";
      field = value.get<bool>();
      return {};
    } else if constexpr (std::same_as<Field, std::string>) {
      if (!value.is_string()) return path + ": expected a string";
      field = value.get_ref<const std::string&>();
      return {};
    } else if constexpr (std::same_as<Field, int> || std::same_as<Field, std::int64_t>) {
      return ReadInteger(value, field, path);
    } else if constexpr (std::same_as<Field, float> || std::same_as<Field, double>) {
      return ReadFloating(value, field, path);
    } else if constexpr (detail::IsJsonArray<Field>::value) {
      if (!value.is_array()) return path + ": expected an array";
      Field elements;
      elements.reserve(value.size());
      for (std::size_t index = 0; index < value.size(); ++index) {
        // A fresh element per entry, so that members an entry omits keep the record's own defaults.
        typename Field::value_type element{};
        std::string damage = ReadValue(value[index], element, path + "[" + std::to_string(index) + "]");
        if (!damage.empty()) return damage;
        elements.push_back(std::move(element));
      }
      field = std::move(elements);
      return {};
    } else {
      static_assert(detail::UNSUPPORTED_JSON_KIND<Field>,
                    "a JSON record field of a kind with no stored form");
    }
  }

 private:
  template <class Integer>
  static std::string ReadInteger(const nlohmann::ordered_json& value, Integer& field,
                                 const std::string& path) {
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) return OutOfRange(path);
      field = static_cast<Integer>(number);
      return {};
    }
    if (value.is_number_integer()) {
      const auto number = value.get<std::int64_t>();
      if (!std::in_range<Integer>(number)) return OutOfRange(path);
      field = static_cast<Integer>(number);
      return {};
    }
    return path + ": expected an integer";
  }

  template <class Floating>
  static std::string ReadFloating(const nlohmann::ordered_json& value, Floating& field,
                                  const std::string& path) {
    if (!value.is_number()) return path + ": expected a number";
    const auto number = value.get<double>();
    if constexpr (std::same_as<Floating, float>) {
      // The largest float's shortest text reads as a double just above it; anything below this bound
      // still rounds to a finite float.
      constexpr double FLOAT_OVERFLOW = 0x1.ffffffp+127;
      if (std::abs(number) >= FLOAT_OVERFLOW) return OutOfRange(path);
    }
    field = static_cast<Floating>(number);
    return {};
  }

  static std::string OutOfRange(const std::string& path) { return path + ": number out of range"; }

  const nlohmann::ordered_json& object_;
  std::string path_;
  std::string damage_;
};

}  // namespace engine
