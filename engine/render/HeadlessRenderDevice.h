#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

// Draws nothing. It keeps what it was asked to draw in the last finished frame, so that tests can see the
// frame the player would get, and counts texture uploads, so that tests can see what was re-made.
class HeadlessRenderDevice : public RenderDevice {
 public:
  // The reference portrait screen of the game.
  static constexpr glm::ivec2 DEFAULT_SIZE{1080, 2220};

  explicit HeadlessRenderDevice(glm::ivec2 drawableSize = DEFAULT_SIZE);

  std::shared_ptr<Texture> CreateTexture(const std::string& name, const Image& pixels, bool mipmaps) override;
  void UpdateTexture(Texture& texture, const Image& pixels) override;
  std::shared_ptr<Texture> CreateTextureWhenReady(const std::string& name, glm::ivec2 size, bool mipmaps,
                                                  PixelsInTheMaking pixels,
                                                  TextureDetail detail = {}) override;

  glm::ivec2 DrawableSize() const override { return drawableSize_; }
  // Stands for a window resize; a size below one pixel is raised to one.
  void SetDrawableSize(glm::ivec2 size);

  void BeginFrame(const Color& clear) override;
  void Draw(const DrawCommand& command) override;
  void EndFrame() override;
  // There are no pixels to read: the image is empty.
  Image ReadPixels() override { return {}; }

  // The commands of the last finished frame, in the order they were drawn. Their texture pointers are
  // only good while those textures live.
  const std::vector<DrawCommand>& LastFrameCommands() const { return lastFrame_; }
  std::vector<std::string> LastFrameLabels() const;
  Color LastFrameClearColor() const { return lastClear_; }
  long FinishedFrames() const { return finishedFrames_; }
  int TexturesCreated() const { return texturesCreated_; }
  int TextureUpdates() const { return textureUpdates_; }

 private:
  glm::ivec2 drawableSize_;
  std::vector<DrawCommand> frame_;
  std::vector<DrawCommand> lastFrame_;
  Color clear_{0, 0, 0, 1};
  Color lastClear_{0, 0, 0, 1};
  long finishedFrames_ = 0;
  int texturesCreated_ = 0;
  int textureUpdates_ = 0;
};

}  // namespace engine
