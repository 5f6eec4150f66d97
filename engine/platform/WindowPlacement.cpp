/*
 * Writes a window's placement as one line of text and reads it back strictly: a text is taken
 * whole or not at all. ToText checks none of the limits that FromText does, so a placement outside
 * them can be written but is refused when read.
 */
#include "engine/platform/WindowPlacement.h"

#include <array>
#include <charconv>
#include <cstdlib>

namespace engine {

namespace {
constexpr int LARGEST_SIDE = 1 << 15;
}  // namespace

std::string WindowPlacement::ToText() const {
  return std::to_string(position.x) + " " + std::to_string(position.y) + " " + std::to_string(size.x) + " " +
         std::to_string(size.y) + " " + (fullscreen ? "1" : "0");
}

std::optional<WindowPlacement> WindowPlacement::FromText(std::string_view text) {
  std::array<int, 5> numbers{};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    if (index > 0) {
      if (at == end || *at != ' ') return std::nullopt;
      ++at;
    }
    // from_chars skips no spaces and takes no plus sign, so a doubled space fails here, as does a
    // number too large for an int.
    const auto [next, error] = std::from_chars(at, end, numbers[index]);
    if (error != std::errc{}) return std::nullopt;
    at = next;
  }
  if (at != end) return std::nullopt;
  WindowPlacement placement{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}, numbers[4] == 1};
  const bool sized = placement.size.x >= SMALLEST_SIDE && placement.size.y >= SMALLEST_SIDE &&
                     placement.size.x <= LARGEST_SIDE && placement.size.y <= LARGEST_SIDE;
  const bool placed =
      std::abs(placement.position.x) <= LARGEST_SIDE && std::abs(placement.position.y) <= LARGEST_SIDE;
  if (!sized || !placed || (numbers[4] != 0 && numbers[4] != 1)) return std::nullopt;
  return placement;
}

}  // namespace engine
