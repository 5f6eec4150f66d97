#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"

namespace engine {

// Turns the declared members of a record into a JSON object, in declaration order.
class JsonRecordWriter {
 public:
  explicit JsonRecordWriter(nlohmann::ordered_json& object) : object_(object) {}

  template <class Field>
  void operator()(std::string_view name, const Field& field, JsonPresence = JsonPresence::MAY_BE_ABSENT) {
    object_[std::string(name)] = ValueOf(field, name);
  }

  template <class Field>
  static nlohmann::ordered_json ValueOf(const Field& field, std::string_view memberName) {
    if constexpr (JsonRecord<Field>) {
      nlohmann::ordered_json object = nlohmann::ordered_json::object();
      JsonRecordWriter writer(object);
      // Fields is one declaration for reading and writing, hence not const; the writer only reads.
      const_cast<Field&>(field).Fields(writer);
      return object;
    } else if constexpr (std::is_enum_v<Field>) {
      return static_cast<std::underlying_type_t<Field>>(field);
    } else if constexpr (std::same_as<Field, bool> || std::same_as<Field, std::string> ||
                         std::same_as<Field, int> || std::same_as<Field, std::int64_t>) {
      return field;
    } else if constexpr (std::same_as<Field, float>) {
      return ShortestDouble(field, memberName);
    } else if constexpr (std::same_as<Field, double>) {
      return FiniteOrZero(field, memberName);
    } else if constexpr (detail::IsJsonArray<Field>::value) {
      nlohmann::ordered_json array = nlohmann::ordered_json::array();
      for (const auto& element : field) {
        array.push_back(ValueOf(static_cast<const typename Field::value_type&>(element), memberName));
      }
      return array;
    } else {
      static_assert(detail::UNSUPPORTED_JSON_KIND<Field>,
                    "a JSON record field of a kind with no stored form");
    }
  }

 private:
  // JSON has no text for NaN or infinity and a record never holds null: such a number is a fault of the
  // caller, written as 0 so that the record stays readable.
  static double FiniteOrZero(double value, std::string_view memberName) {
    if (std::isfinite(value)) return value;
    Log::Warning("JSON member \"" + std::string(memberName) + "\" held a non-finite number; written as 0");
    return 0.0;
  }

  // A float widened as it is would print as its full double expansion (0.1f as 0.10000000149011612).
  // The double nearest the float's own shortest decimal prints short and still narrows back to it.
  static double ShortestDouble(float value, std::string_view memberName) {
    if (!std::isfinite(value)) return FiniteOrZero(value, memberName);
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    double widened = 0.0;
    std::from_chars(digits, written.ptr, widened);
    return static_cast<float>(widened) == value ? widened : static_cast<double>(value);
  }

  nlohmann::ordered_json& object_;
};

}  // namespace engine
