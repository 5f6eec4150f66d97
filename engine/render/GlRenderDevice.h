#pragma once

#include <epoxy/gl.h>

#include <SDL.h>

#include <array>
#include <memory>

#include "engine/render/GlFramebuffer.h"
#include "engine/render/GlShaderProgram.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class GlTexture;

// Draws with OpenGL 3.3 core into the window whose context is current when it is made. The frame goes to
// a frame buffer of our own and is copied to the window at EndFrame; presenting (swapping) is the window's.
// The device and every texture it made must go before the window's context does.
class GlRenderDevice : public RenderDevice {
 public:
  // Throws std::runtime_error when a shader does not build.
  explicit GlRenderDevice(SDL_Window* window);
  GlRenderDevice(const GlRenderDevice&) = delete;
  GlRenderDevice& operator=(const GlRenderDevice&) = delete;
  ~GlRenderDevice() override;

  std::shared_ptr<Texture> CreateTexture(const std::string& name, const Image& pixels, bool mipmaps) override;
  void UpdateTexture(Texture& texture, const Image& pixels) override;
  void PrepareOffThread(Image& straightPixels) const override;
  bool MakesMipLevelsOffThread() const override { return true; }
  std::shared_ptr<Texture> CreateTextureWhenReady(const std::string& name, glm::ivec2 size, bool mipmaps,
                                                  PixelsInTheMaking pixels,
                                                  TextureDetail detail = {}) override;

  glm::ivec2 DrawableSize() const override;
  void BeginFrame(const Color& clear) override;
  void Draw(const DrawCommand& command) override;
  void EndFrame() override;
  Image ReadPixels() override;

 private:
  GlShaderProgram& ProgramFor(ShaderKind shader);
  void BindTexture(GLenum unit, const Texture* texture) const;
  void ApplyProperties(GlShaderProgram& program, const DrawCommand& command) const;
  void DrawElements(const DrawCommand& command) const;
  void DrawShadows(GlShaderProgram& program, const DrawCommand& command) const;

  SDL_Window* window_;
  std::array<std::unique_ptr<GlShaderProgram>, 5> programs_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  // Bound wherever a command has no texture, so that "plain colour" is the tint times white.
  GLuint whiteTexture_ = 0;
  float anisotropy_ = 1.0f;
  GlFramebuffer frame_;
  bool frameFinished_ = false;
};

}  // namespace engine
