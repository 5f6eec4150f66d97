/*
 * Turns a session's options into command-line words and back. Arguments and Parse spell the flag
 * names separately, so a renamed or added flag has to change in both.
 */
#include "tests/killsoak/ChildOptions.h"

#include <charconv>

namespace killsoak {

std::vector<std::string> ChildOptions::Arguments() const {
  std::vector<std::string> arguments{
      "--store", store.string(),       "--journal", journal.string(),
      "--seed",  std::to_string(seed), "--favour",  std::string(SessionFavourName(favour))};
  if (headless) arguments.emplace_back("--headless");
  return arguments;
}

std::optional<ChildOptions> ChildOptions::Parse(const std::vector<std::string>& arguments) {
  ChildOptions options;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& name = arguments[index];
    if (name == "--headless") {
      options.headless = true;
      continue;
    }
    // A name in last place has no value to read; this must be checked before the index moves on.
    if (index + 1 >= arguments.size()) return std::nullopt;
    const std::string& value = arguments[++index];
    if (name == "--store") {
      options.store = value;
    } else if (name == "--journal") {
      options.journal = value;
    } else if (name == "--seed") {
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
      // The whole value has to be a number that fits: "12x" stops at the x and is refused, as is
      // one too large for 32 bits.
      if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    } else if (name == "--favour") {
      const std::optional<SessionFavour> favour = SessionFavourNamed(value);
      if (!favour) return std::nullopt;
      options.favour = *favour;
    } else {
      return std::nullopt;
    }
  }
  // Seed and favour may stay at their defaults, but the two paths have none.
  if (options.store.empty() || options.journal.empty()) return std::nullopt;
  return options;
}

}  // namespace killsoak
