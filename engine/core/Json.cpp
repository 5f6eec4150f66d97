/*
 * Writes JSON values as compact text with a recursive writer of its own, and reads text back with
 * the nlohmann parser. Text walks objects and arrays depth first, appending to a single string and
 * keeping members in insertion order. Parse turns the parser's exceptions into a failed result
 * with a short reason.
 */
#include "engine/core/Json.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

using Value = nlohmann::ordered_json;

// Serves member names and string values alike; dump adds the quotes and the escapes.
void AppendString(std::string& out, const std::string& text) {
  // A text that is not valid UTF-8 would otherwise make the whole record unreadable on the way back;
  // its broken bytes are stored as U+FFFD instead.
  out += Value(text).dump(-1, ' ', false, Value::error_handler_t::replace);
}

void AppendNumber(std::string& out, double number) {
  if (number == 0.0 && std::signbit(number)) {
    // "-0" would read back as the integer 0 and lose the sign.
    out += "-0.0";
    return;
  }
  // The shortest form of a double takes at most 24 characters, so 32 always suffice.
  std::array<char, 32> digits{};
  // Gives the fewest digits that read back as the same double, whatever the locale. A whole value
  // such as 2.0 comes out as 2.
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
  out.append(digits.data(), written.ptr);
}

void AppendValue(std::string& out, const Value& value) {
  switch (value.type()) {
    case Value::value_t::object: {
      out += '{';
      for (auto member = value.begin(); member != value.end(); ++member) {
        if (member != value.begin()) out += ',';
        AppendString(out, member.key());
        out += ':';
        AppendValue(out, member.value());
      }
      out += '}';
      break;
    }
    case Value::value_t::array: {
      out += '[';
      for (std::size_t index = 0; index < value.size(); ++index) {
        if (index > 0) out += ',';
        AppendValue(out, value[index]);
      }
      out += ']';
      break;
    }
    case Value::value_t::string:
      AppendString(out, value.get_ref<const std::string&>());
      break;
    case Value::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      break;
    // Signed and unsigned integers are written apart and never pass through a double, which would
    // lose digits beyond 2^53.
    case Value::value_t::number_integer:
      out += std::to_string(value.get<std::int64_t>());
      break;
    case Value::value_t::number_unsigned:
      out += std::to_string(value.get<std::uint64_t>());
      break;
    case Value::value_t::number_float:
      AppendNumber(out, value.get<double>());
      break;
    case Value::value_t::null:
    // JSON has no form for binary or discarded values, so they read back as null.
    case Value::value_t::binary:
    case Value::value_t::discarded:
      out += "null";
      break;
  }
}

}  // namespace

std::string Json::Text(const nlohmann::ordered_json& value) {
  std::string out;
  AppendValue(out, value);
  return out;
}

JsonReadResult Json::Parse(std::string_view text, nlohmann::ordered_json& value) {
  try {
    // The parser throws before the assignment, so on failure `value` keeps what it held.
    value = Value::parse(text.begin(), text.end());
  } catch (const Value::parse_error& error) {
    return {false, "not valid JSON at byte " + std::to_string(error.byte)};
  } catch (const Value::exception&) {
    return {false, "not valid JSON"};
  }
  return {};
}

}  // namespace engine
