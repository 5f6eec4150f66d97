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
  // Resolves the frame and copies it into the window's framebuffer. Where the driver resolves straight into
  // the window, the plain buffer is not made at all until a screenshot asks for it: it would hold a third
  // copy of every frame, and a software driver compiles a program for each kind of copy.
  void PresentToWindow();
  // Gives the frame being drawn a depth buffer from now on, cleared, before the first command that tests
  // depth: only such a command needs one, and it would be as large as the multisampled frame itself.
  void EnsureDepth();
  // The last presented frame; false, with nothing bound, when there is none to read.
  bool BindForReading();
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
  // The plain target, made when first needed; false, with a line in the log, when the driver cannot.
  bool MakeResolved();
  void Copy(GLuint from, GLuint to) const;

  Target multisampled_;
  // Drawn into without multisampling; else resolved into when the window cannot be, or for a screenshot.
  Target resolved_;
  bool wantsDepth_ = false;
  // Whether the multisampled frame goes straight into the window; found out at the first present.
  bool resolvesIntoWindow_ = true;
  bool triedWindow_ = false;
  // 0 when the frame is drawn without multisampling.
  GLint samples_ = 0;
  glm::ivec2 size_{0, 0};
};

}  // namespace engine
