#pragma once

#include <optional>
#include <string>

namespace engine {

// The version the build was made as ("0.1.0"), for the settings screen to show.
class ApplicationVersion {
 public:
  static std::string Text();
  // A test stands in for another version; nullopt goes back to the build's own.
  static void OverrideForTest(std::optional<std::string> version);
};

}  // namespace engine
