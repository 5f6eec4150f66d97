#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

// Where the player left the window: its position and size while windowed (also when it was closed in
// fullscreen, so that leaving fullscreen next time goes back there), and whether it was fullscreen.
struct WindowPlacement {
  // The preference store's key; the value is the text of ToText.
  static constexpr const char* STORE_KEY = "WINDOW_PLACEMENT";
  // Smaller than this is no window a player left on purpose.
  static constexpr int SMALLEST_SIDE = 200;

  glm::ivec2 position{0};
  glm::ivec2 size{0};
  bool fullscreen = false;

  // "x y width height fullscreen", e.g. "120 40 540 1110 0".
  std::string ToText() const;
  // Nothing for a text that is not five whole numbers with a size of at least SMALLEST_SIDE each way and a
  // fullscreen flag of 0 or 1.
  static std::optional<WindowPlacement> FromText(std::string_view text);

  bool operator==(const WindowPlacement&) const = default;
};

}  // namespace engine
