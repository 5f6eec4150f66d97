/*
 * Creates and releases the paired Cairo surface and context; construction either yields a usable
 * pair or throws.
 */
#include "tools/assetgen/Canvas.h"

#include <string>

#include "tools/assetgen/AssetError.h"

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context_(cairo_create(surface_)) {
  // Cairo passes a failed surface's error on to its context, so one check covers both. The
  // destructor does not run when a constructor throws, hence the cleanup here.
  if (cairo_status(context_) != CAIRO_STATUS_SUCCESS) {
    const std::string reason = cairo_status_to_string(cairo_status(context_));
    cairo_destroy(context_);
    cairo_surface_destroy(surface_);
    throw AssetError("cannot create a " + std::to_string(width) + " x " + std::to_string(height) +
                     " drawing surface: " + reason);
  }
}

Canvas::~Canvas() {
  cairo_destroy(context_);
  cairo_surface_destroy(surface_);
}

}  // namespace assetgen
