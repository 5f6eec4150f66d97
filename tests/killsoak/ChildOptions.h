#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/killsoak/SessionFavour.h"

namespace killsoak {

// What one played session is told by the soak that spawns it.
struct ChildOptions {
  std::filesystem::path store;
  std::filesystem::path journal;
  std::uint32_t seed = 1;
  SessionFavour favour = SessionFavour::NONE;
  // On the headless runtime even where there is a display.
  bool headless = false;

  // The arguments after the role's own, as Parse reads them back.
  std::vector<std::string> Arguments() const;
  // Nothing when an argument is missing or unknown.
  static std::optional<ChildOptions> Parse(const std::vector<std::string>& arguments);
};

}  // namespace killsoak
