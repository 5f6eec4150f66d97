#pragma once

#include <optional>

namespace engine {

// Whether this is a development build (any build but Release): tools for trying things out (keys that
// flip through settings, debug entries) are offered only there. Known at run time, so that the code on
// both sides is built and tested in every configuration.
class BuildKind {
 public:
  static bool IsDevelopment();
  // A test stands in for either kind; nullopt goes back to the build's own.
  static void OverrideForTest(std::optional<bool> development);
};

}  // namespace engine
