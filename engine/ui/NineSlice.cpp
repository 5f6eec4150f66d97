/*
 * Splits a rectangle and its texture region along matching grid lines. Cut finds four x and four y
 * positions on the screen, the same four in texture coordinates, and pairs them into cells from
 * the bottom row up. Screen borders may shrink to fit, but texture borders do not, so a cramped
 * corner is squeezed rather than cropped.
 */
#include "engine/ui/NineSlice.h"

#include <algorithm>
#include <array>

namespace engine::ui {

namespace {

// The drawn widths of two opposite borders, shrunk together when they do not fit.
glm::vec2 FittedBorders(float first, float second, float room) {
  const float both = first + second;
  // Borders of 30 and 10 in a room of 20 shrink by 20 / 40 = 0.5 to 15 and 5, leaving no middle.
  const float shrink = both > room && both > 0.0f ? std::max(room, 0.0f) / both : 1.0f;
  return {first * shrink, second * shrink};
}

}  // namespace

std::vector<NineSlice::Cell> NineSlice::Cut(const Rect& area, glm::vec2 sourcePixels, glm::vec4 borders,
                                            glm::vec4 uvRect) {
  const glm::vec2 horizontal = FittedBorders(borders.x, borders.z, area.size.x);
  const glm::vec2 vertical = FittedBorders(borders.y, borders.w, area.size.y);
  const std::array<float, 4> xs = {area.min.x, area.min.x + horizontal.x, area.Max().x - horizontal.y,
                                   area.Max().x};
  const std::array<float, 4> ys = {area.min.y, area.min.y + vertical.x, area.Max().y - vertical.y,
                                   area.Max().y};

  const float uvWidth = uvRect.z - uvRect.x;
  const float uvHeight = uvRect.w - uvRect.y;  // from the top row down
  // The floor of one pixel prevents a division by zero when the source has no size.
  const glm::vec2 source = glm::max(sourcePixels, glm::vec2(1.0f));
  const std::array<float, 4> us = {uvRect.x, uvRect.x + uvWidth * (borders.x / source.x),
                                   uvRect.z - uvWidth * (borders.z / source.x), uvRect.z};
  // Rows run bottom to top on the screen, which is the texture's bottom row first.
  const std::array<float, 4> vs = {uvRect.w, uvRect.w - uvHeight * (borders.y / source.y),
                                   uvRect.y + uvHeight * (borders.w / source.y), uvRect.y};

  std::vector<Cell> cells;
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const Rect cell = Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
      // A zero border gives its row or column no extent, so fewer than nine cells may come back.
      if (cell.IsEmpty()) continue;
      cells.push_back({cell, {us[column], vs[row + 1], us[column + 1], vs[row]}});
    }
  }
  return cells;
}

}  // namespace engine::ui
