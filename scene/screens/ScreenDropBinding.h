#pragma once

#include <string_view>

namespace scene {

// Lets the screen clips slide a layered screen by a share of its parent's height ("screenDrop": 0 in
// place, 1 one whole height below), so that a slide starts just off the bottom edge at any window size,
// where a fixed distance would fall short on a tall screen or be too far on a wide one.
struct ScreenDropBinding {
  static constexpr std::string_view PROPERTY = "screenDrop";

  // Registering again replaces the earlier registration with the same one.
  static void Register();
};

}  // namespace scene
