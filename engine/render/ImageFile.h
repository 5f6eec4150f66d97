#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/RenderDevice.h"

namespace engine {

// Image files (PNG; JPEG for opaque art such as the table's felt; lossless WebP for the cards) as straight
// RGBA, top row first. Both are safe on any thread: they log nothing and touch no shared state.

// The decoder's pixels are converted straight into the image's own bytes, so a picture is copied once on
// its way from the file. Nothing, with the reason in `failure`, when the file cannot be read.
std::optional<Image> DecodeImageFile(const std::filesystem::path& file, std::string& failure);
// Width and height from the file's header alone; nothing for a file that is no PNG, JPEG or WebP file.
std::optional<glm::ivec2> ReadImageSize(const std::filesystem::path& file);

}  // namespace engine
