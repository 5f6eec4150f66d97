#include "engine/render/SpriteLoader.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
SpriteLoader*& CurrentLoader() {
  static SpriteLoader* current = nullptr;
  return current;
}
}  // namespace

SpriteLoader& SpriteLoader::Current() {
  if (CurrentLoader() == nullptr) throw std::logic_error("No sprite loader is current");
  return *CurrentLoader();
}

bool SpriteLoader::HasCurrent() { return CurrentLoader() != nullptr; }

void SpriteLoader::SetCurrent(SpriteLoader* loader) { CurrentLoader() = loader; }

std::shared_ptr<Sprite> SpriteLoader::Load(std::string_view resourcePath, float pixelsPerUnit) {
  const std::filesystem::path file = Resources::Find(resourcePath, {".png"});
  if (file.empty()) {
    if (FirstFailure(std::string(resourcePath))) {
      Log::Warning("Missing sprite \"" + std::string(resourcePath) + "\" (looked for " +
                   (Resources::DataFolder() / resourcePath).string() + ".png)");
    }
    return nullptr;
  }
  return LoadFile(file, pixelsPerUnit);
}

std::shared_ptr<Sprite> SpriteLoader::LoadDeferred(std::string_view resourcePath, float pixelsPerUnit) {
  const std::filesystem::path file = Resources::Find(resourcePath, {".png"});
  const std::optional<glm::ivec2> size = file.empty() ? std::nullopt : ReadPngSize(file);
  if (!size) {
    if (FirstFailure(std::string(resourcePath))) {
      Log::Warning("Missing or unreadable sprite \"" + std::string(resourcePath) + "\" (looked for " +
                   (Resources::DataFolder() / resourcePath).string() + ".png)");
    }
    return nullptr;
  }
  const std::string key = file.lexically_normal().string();
  if (auto known = sprites_.find({key, pixelsPerUnit}); known != sprites_.end()) return known->second;
  auto sprite =
      Sprite::Deferred(file.stem().string(), *size, pixelsPerUnit, [this, file] { return TextureFor(file); });
  sprites_.emplace(std::make_pair(key, pixelsPerUnit), sprite);
  return sprite;
}

std::shared_ptr<Sprite> SpriteLoader::LoadFile(const std::filesystem::path& file, float pixelsPerUnit) {
  const std::string key = file.lexically_normal().string();
  auto known = sprites_.find({key, pixelsPerUnit});
  if (known != sprites_.end()) return known->second;
  std::shared_ptr<Texture> texture = TextureFor(file);
  if (texture == nullptr) return nullptr;
  auto sprite = std::make_shared<Sprite>(file.stem().string(), std::move(texture), pixelsPerUnit);
  sprites_.emplace(std::make_pair(key, pixelsPerUnit), sprite);
  return sprite;
}

std::shared_ptr<Texture> SpriteLoader::TextureFor(const std::filesystem::path& file) {
  const std::string key = file.lexically_normal().string();
  auto known = textures_.find(key);
  if (known != textures_.end()) return known->second;
  if (failed_.contains(key)) return nullptr;
  std::optional<Image> pixels = LoadPng(file);
  if (!pixels) {
    FirstFailure(key);
    return nullptr;
  }
  std::shared_ptr<Texture> texture = device_.CreateTexture(file.stem().string(), *pixels, true);
  textures_.emplace(key, texture);
  return texture;
}

void SpriteLoader::Clear() {
  textures_.clear();
  sprites_.clear();
  failed_.clear();
}

}  // namespace engine
