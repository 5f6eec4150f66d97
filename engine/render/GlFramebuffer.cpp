#include "engine/render/GlFramebuffer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
GLuint MakeRenderbuffer(glm::ivec2 size, GLint samples, GLenum format) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  if (samples > 0) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
  }
  return buffer;
}
}  // namespace

GlFramebuffer::~GlFramebuffer() { Release(); }

GlFramebuffer::Target GlFramebuffer::Make(glm::ivec2 size, GLint samples, bool withDepth, GLenum& status) {
  Target target;
  target.color = MakeRenderbuffer(size, samples, GL_RGBA8);
  if (withDepth) target.depth = MakeRenderbuffer(size, samples, GL_DEPTH_COMPONENT24);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color);
  if (withDepth)
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) Release(target);
  return target;
}

void GlFramebuffer::Release(Target& target) {
  if (target.framebuffer != 0) glDeleteFramebuffers(1, &target.framebuffer);
  if (target.color != 0) glDeleteRenderbuffers(1, &target.color);
  if (target.depth != 0) glDeleteRenderbuffers(1, &target.depth);
  target = {};
}

void GlFramebuffer::Release() {
  Release(multisampled_);
  Release(resolved_);
  samples_ = 0;
  size_ = {0, 0};
}

void GlFramebuffer::BindForDrawing(glm::ivec2 size) {
  if (size != size_ || resolved_.framebuffer == 0) {
    const bool first = resolved_.framebuffer == 0;
    Release();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const GLint samples = std::min(REQUESTED_SAMPLES, maxSamples);
    GLenum status = GL_FRAMEBUFFER_COMPLETE;
    if (samples > 1) {
      multisampled_ = Make(size, samples, true, status);
      if (multisampled_.framebuffer != 0) samples_ = samples;
    }
    if (first && samples_ == 0) {
      Log::Info("The frame is drawn without multisampling (the driver offers " + std::to_string(maxSamples) +
                " samples, status " + std::to_string(status) + ")");
    }
    // Drawn into directly when there is no multisampled target, so it needs a depth buffer only then.
    resolved_ = Make(size, 0, samples_ == 0, status);
    if (resolved_.framebuffer == 0) {
      Release();
      throw std::runtime_error("The frame buffer of " + std::to_string(size.x) + " x " +
                               std::to_string(size.y) + " pixels is incomplete (status " +
                               std::to_string(status) + ")");
    }
    size_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? multisampled_.framebuffer : resolved_.framebuffer);
  glViewport(0, 0, size_.x, size_.y);
}

void GlFramebuffer::PresentToWindow() const {
  if (samples_ > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFramebuffer::BindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.framebuffer); }

}  // namespace engine
