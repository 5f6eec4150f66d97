#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The scene's sorting layers, back to front. Until the scene sets them there is one layer, "Default".
class SortingLayers {
 public:
  static constexpr const char* DEFAULT_LAYER = "Default";

  static void Set(std::vector<std::string> backToFront);
  static const std::vector<std::string>& Names();
  // The place of a layer, 0 at the back. A name the scene did not set draws on the first layer, with one
  // warning per name, so that a typo shows in the log without flooding it every frame.
  static int IndexOf(std::string_view name);
  static bool Contains(std::string_view name);
};

}  // namespace engine
