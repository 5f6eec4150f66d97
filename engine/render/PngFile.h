#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/RenderDevice.h"

namespace engine {

// PNG files as straight RGBA images, top row first. Both log one line naming the file when they fail.
std::optional<Image> LoadPng(const std::filesystem::path& file);
bool SavePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine
