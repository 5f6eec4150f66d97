#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine::ui {

// Finds the largest font size at which a text fits a box, so that a label written for a short language
// still fits in a long one. Wrapped texts break at the box's width and must fit its height; unwrapped
// ones must fit on one line.
class TextFitter {
 public:
  struct Request {
    std::string_view font;
    const std::string* text = nullptr;
    glm::ivec2 boxPixels{0};
    bool wrap = false;
    int largestPixels = 1;
    int smallestPixels = 1;
  };

  // The size in pixels, between the smallest and the largest asked; the smallest when none fits (a text
  // too long for any size still shows, as small as allowed). The largest when the font cannot be opened.
  static int LargestFittingPixelSize(const Request& request);
  static bool Fits(const Request& request, int pixelSize);
};

}  // namespace engine::ui
