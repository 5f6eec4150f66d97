#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Clipboard text comes from anywhere. Before it reaches a one-line text field it is made valid UTF-8,
// line breaks and tabs become spaces, other control characters go, and it is cut to a sane length.
class PasteFilter {
 public:
  static constexpr std::size_t MAX_BYTES = 1024;

  static std::string Clean(std::string_view clipboard);
};

}  // namespace engine
