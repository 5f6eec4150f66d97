#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

namespace engine {

// The frame is drawn here and copied to the window at its end. The window's own buffer is undefined once it
// has been presented, so only a frame of our own can still be read back for a screenshot afterwards.
// It is drawn multisampled where the driver can, so that the slanted edges of cards seen in perspective are
// smooth, and resolved into a plain buffer that the window and screenshots read; where the driver cannot,
// the frame is drawn straight into the plain one.
class GlFramebuffer {
 public:
  // Samples per pixel asked for; fewer where the driver offers fewer. Two already smooth a card's slanted
  // edge; four would double the frame's memory again (some 60 MB at 1080 x 2220) and, on a software driver,
  // the time of every frame.
  static constexpr GLint REQUESTED_SAMPLES = 2;

  GlFramebuffer() = default;
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;
  ~GlFramebuffer();

  // Makes the storage match the size (re-made only when it changes) and binds it for drawing.
  void BindForDrawing(glm::ivec2 size);
  // Resolves the frame and copies it into the window's framebuffer.
  void PresentToWindow() const;
  // The last presented frame.
  void BindForReading() const;
  glm::ivec2 Size() const { return size_; }

 private:
  struct Target {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
  };
  // A complete target of that many samples (0: plain), or an empty one.
  static Target Make(glm::ivec2 size, GLint samples, bool withDepth, GLenum& status);
  static void Release(Target& target);
  void Release();

  Target multisampled_;
  Target resolved_;
  // 0 when the frame is drawn without multisampling.
  GLint samples_ = 0;
  glm::ivec2 size_{0, 0};
};

}  // namespace engine
