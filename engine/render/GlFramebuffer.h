#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

namespace engine {

// The frame is drawn here and copied to the window at its end. The window's own buffer is undefined once it
// has been presented, so only a frame of our own can still be read back for a screenshot afterwards.
class GlFramebuffer {
 public:
  GlFramebuffer() = default;
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;
  ~GlFramebuffer();

  // Makes the storage match the size (re-made only when it changes) and binds it for drawing.
  void BindForDrawing(glm::ivec2 size);
  // Copies the frame into the window's framebuffer.
  void PresentToWindow() const;
  void BindForReading() const;
  glm::ivec2 Size() const { return size_; }

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 size_{0, 0};
};

}  // namespace engine
