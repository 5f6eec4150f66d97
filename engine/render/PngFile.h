#pragma once

#include <filesystem>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/render/RenderDevice.h"

namespace engine {

// PNG files as straight RGBA images, top row first. Both log one line naming the file when they fail.
// LoadPng reads whatever DecodeImageFile (ImageFile.h) reads, JPEG too.
std::optional<Image> LoadPng(const std::filesystem::path& file);
// Width and height from the file's header alone, without decoding it; nothing for a file that does not
// start as a PNG does.
std::optional<glm::ivec2> ReadPngSize(const std::filesystem::path& file);
bool SavePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine
