#include "engine/render/SpriteLoader.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <future>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/MipLevels.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// The C library's own starting threshold, held there.
constexpr int MAPPED_BLOCK_BYTES = 128 * 1024;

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

SpriteLoader::SpriteLoader(RenderDevice& device)
    : device_(device), decoders_(std::make_shared<WorkerPool>(WorkerPool::ThreadsForThisMachine())) {
#ifdef __GLIBC__
  // Decoded pixels are large, live only until their upload and are freed on another thread than the worker
  // that made them. By default the C library soon serves blocks of that size from the worker's own heap,
  // which keeps the freed pages, so every picture would stay resident once more beside its texture. A fixed
  // threshold keeps such blocks in mappings of their own, given back to the system when freed.
  mallopt(M_MMAP_THRESHOLD, MAPPED_BLOCK_BYTES);
#endif
}

SpriteLoader::~SpriteLoader() = default;

std::filesystem::path SpriteLoader::FindFile(std::string_view resourcePath) {
  const std::filesystem::path file = Resources::Find(resourcePath, {".png", ".jpg", ".webp"});
  if (file.empty() && FirstFailure(std::string(resourcePath))) {
    Log::Warning("Missing sprite \"" + std::string(resourcePath) + "\" (looked for " +
                 (Resources::DataFolder() / resourcePath).string() + ".png, .jpg and .webp)");
  }
  return file;
}

std::optional<glm::ivec2> SpriteLoader::SizeOf(const std::filesystem::path& file) {
  const std::optional<glm::ivec2> size = ReadImageSize(file);
  if (!size && FirstFailure(file.lexically_normal().string()))
    Log::Warning("Cannot read the image " + file.string() + ": it is no PNG, JPEG or WebP file");
  return size;
}

std::shared_ptr<Sprite> SpriteLoader::Load(std::string_view resourcePath, float pixelsPerUnit) {
  const std::filesystem::path file = FindFile(resourcePath);
  return file.empty() ? nullptr : LoadFile(file, pixelsPerUnit);
}

std::shared_ptr<Sprite> SpriteLoader::LoadDeferred(std::string_view resourcePath, float pixelsPerUnit) {
  const std::filesystem::path file = FindFile(resourcePath);
  const std::optional<glm::ivec2> size = file.empty() ? std::nullopt : SizeOf(file);
  if (!size) return nullptr;
  const std::string key = file.lexically_normal().string();
  if (auto known = sprites_.find({key, pixelsPerUnit}); known != sprites_.end()) return known->second;
  auto sprite = Sprite::Deferred(file.stem().string(), *size, pixelsPerUnit,
                                 [this, file, size = *size] { return TextureFor(file, size, true); });
  sprites_.emplace(std::make_pair(key, pixelsPerUnit), sprite);
  return sprite;
}

std::shared_ptr<Sprite> SpriteLoader::LoadFile(const std::filesystem::path& file, float pixelsPerUnit) {
  const std::string key = file.lexically_normal().string();
  auto known = sprites_.find({key, pixelsPerUnit});
  if (known != sprites_.end()) return known->second;
  const std::optional<glm::ivec2> size = SizeOf(file);
  if (!size) return nullptr;
  std::shared_ptr<Texture> texture = TextureFor(file, *size, false);
  if (texture == nullptr) return nullptr;
  auto sprite = std::make_shared<Sprite>(file.stem().string(), std::move(texture), pixelsPerUnit);
  sprites_.emplace(std::make_pair(key, pixelsPerUnit), sprite);
  return sprite;
}

std::shared_ptr<Texture> SpriteLoader::TextureFor(const std::filesystem::path& file, glm::ivec2 size,
                                                  bool waitForItsSize) {
  const std::string key = file.lexically_normal().string();
  auto known = textures_.find(key);
  if (known != textures_.end()) return known->second;
  if (failed_.contains(key)) return nullptr;
  std::shared_ptr<DrawnDetail> detail = DetailFor(size);
  const std::weak_ptr<WorkerPool> pool = decoders_;
  TextureDetail following{detail,
                          [this, file, detail, pool](int level) {
                            auto promise = std::make_shared<std::promise<DecodedPixels>>();
                            PixelsInTheMaking pixels = promise->get_future().share();
                            // The loader itself is only reached while its workers are there.
                            if (pool.expired()) {
                              SubmitOrGiveUp(pool, {}, *promise);
                            } else {
                              SubmitOrGiveUp(pool, DecodeJob(file, detail, level, promise), *promise);
                            }
                            return pixels;
                          },
                          {}};
  auto promise = std::make_shared<std::promise<DecodedPixels>>();
  PixelsInTheMaking pixels = promise->get_future().share();
  std::function<void()> job = DecodeJob(file, detail, std::nullopt, promise);
  if (waitForItsSize && device_.MakesMipLevelsOffThread() && !(detail->Scale() > 0)) {
    // Decoded at full size it would wait so until drawn (a face-down card's face): it waits instead for
    // the first picture of its size to be drawn, or for its own first drawing.
    auto start = std::make_shared<std::function<void()>>(
        [pool, job = std::move(job), promise] { SubmitOrGiveUp(pool, job, *promise); });
    const auto startOnce = [start] {
      if (!*start) return;
      const std::function<void()> now = std::move(*start);
      *start = nullptr;
      now();
    };
    detail->WhenKnown(startOnce);
    following.startNow = startOnce;
  } else {
    decoders_->Submit(std::move(job));
  }
  std::shared_ptr<Texture> texture = device_.CreateTextureWhenReady(file.stem().string(), size, true,
                                                                    std::move(pixels), std::move(following));
  if (texture == nullptr) {
    // The device looked at the pixels at once and said why it refused them; once is enough.
    failed_.insert(key);
    return nullptr;
  }
  textures_.emplace(key, texture);
  return texture;
}

std::shared_ptr<DrawnDetail> SpriteLoader::DetailFor(glm::ivec2 size) {
  std::shared_ptr<DrawnDetail>& detail = details_[{size.x, size.y}];
  if (detail == nullptr) detail = std::make_shared<DrawnDetail>();
  return detail;
}

void SpriteLoader::SubmitOrGiveUp(const std::weak_ptr<WorkerPool>& pool, std::function<void()> job,
                                  std::promise<DecodedPixels>& promise) {
  if (const std::shared_ptr<WorkerPool> workers = pool.lock()) {
    workers->Submit(std::move(job));
    return;
  }
  promise.set_value({std::nullopt, "its loader is gone", 0, {}});
}

std::function<void()> SpriteLoader::DecodeJob(const std::filesystem::path& file,
                                              std::shared_ptr<DrawnDetail> detail, std::optional<int> level,
                                              std::shared_ptr<std::promise<DecodedPixels>> promise) const {
  // Held weakly: a job waiting on the detail for its level is held by that detail until then.
  return [promise = std::move(promise), file, weakDetail = std::weak_ptr<DrawnDetail>(detail), level,
          &device = device_] {
    DecodedPixels decoded;
    decoded.pixels = DecodeImageFile(file, decoded.failure);
    if (decoded.pixels) {
      device.PrepareOffThread(*decoded.pixels);
      // Read as late as can be: the first frame that asks for a picture often draws one of its size too.
      const glm::ivec2 size(decoded.pixels->width, decoded.pixels->height);
      const std::shared_ptr<DrawnDetail> drawn = weakDetail.lock();
      const int known = drawn != nullptr ? drawn->Level(size) : 0;
      if (device.MakesMipLevelsOffThread()) MakeMipLevels(decoded, level.value_or(known), true);
    }
    promise->set_value(std::move(decoded));
  };
}

void SpriteLoader::Clear() {
  details_.clear();
  textures_.clear();
  sprites_.clear();
  failed_.clear();
}

}  // namespace engine
