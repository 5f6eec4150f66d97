/*
 * Reads the soak's command line into options, giving nullopt for the whole line as soon as one
 * argument is unknown, lacks its value or holds a bad number. A work value is required; the other
 * options keep their defaults when not given.
 */
#include "tests/killsoak/SoakOptions.h"

#include <charconv>

namespace killsoak {

namespace {

template <class Number>
bool ReadNumber(const std::string& text, Number& number) {
  // Parsing must use up the whole text: "12x" stops at the x and is refused, as are an empty text
  // and a number too large for its type.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<SoakOptions> SoakOptions::Parse(const std::vector<std::string>& arguments) {
  SoakOptions options;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& name = arguments[index];
    if (name == "--headless") {
      options.headless = true;
      continue;
    }
    if (name == "--verbose") {
      options.verbose = true;
      continue;
    }
    if (index + 1 >= arguments.size()) return std::nullopt;
    const std::string& value = arguments[++index];
    if (name == "--rounds") {
      if (!ReadNumber(value, options.rounds) || options.rounds < 1) return std::nullopt;
    } else if (name == "--seed") {
      if (!ReadNumber(value, options.seed)) return std::nullopt;
    } else if (name == "--work") {
      options.work = value;
    } else if (name == "--keep") {
      options.keep = value;
    } else {
      return std::nullopt;
    }
  }
  if (options.work.empty()) return std::nullopt;
  return options;
}

}  // namespace killsoak
