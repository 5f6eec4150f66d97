#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "tools/assetgen/art/FontLibrary.h"

namespace assetgen {

// A further PNG made from a job's finished picture (a preview of a background tile, say), so that
// an expensive picture is drawn once.
struct DerivedSprite {
  std::filesystem::path file;
  int width;
  int height;
  std::function<void(cairo_t*, cairo_surface_t* source)> paint;
};

// One PNG to make: where it goes under the data folder, its size, and how to draw it onto a
// transparent canvas of that size. Jobs share nothing, so any number of them can run at once.
struct SpriteJob {
  std::filesystem::path file;
  int width;
  int height;
  std::function<void(cairo_t*, const FontLibrary&)> paint;
  std::vector<DerivedSprite> derived = {};
};

}  // namespace assetgen
