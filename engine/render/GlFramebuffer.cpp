/*
 * Keeps the off-screen frame that drawing goes into, and copies it to the window. BindForDrawing
 * comes first and picks the target: the multisampled one when samples_ is above 0, else the plain
 * one. PresentToWindow then resolves or copies that target into framebuffer 0, and BindForReading
 * offers the same frame again until the next one is drawn over it. A framebuffer name of 0 stands
 * for a target that does not exist, and the other methods decide by it what has still to be made.
 */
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

// Leaves the new framebuffer bound. An incomplete one is deleted at once and comes back with every
// name 0, so callers test the framebuffer name, and status is only for the log.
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

// What was learnt about the window and the wish for depth outlive this, so a resize neither tries
// the window again nor loses the depth buffer.
void GlFramebuffer::Release() {
  Release(multisampled_);
  Release(resolved_);
  samples_ = 0;
  size_ = {0, 0};
}

void GlFramebuffer::BindForDrawing(glm::ivec2 size) {
  const bool first = multisampled_.framebuffer == 0 && resolved_.framebuffer == 0;
  if (size != size_ || first) {
    Release();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const GLint samples = std::min(REQUESTED_SAMPLES, maxSamples);
    GLenum status = GL_FRAMEBUFFER_COMPLETE;
    if (samples > 1) {
      multisampled_ = Make(size, samples, wantsDepth_, status);
      if (multisampled_.framebuffer != 0) samples_ = samples;
    }
    // Said for the first target only, or each step of a resize would repeat it.
    if (first && samples_ == 0) {
      Log::Info("The frame is drawn without multisampling (the driver offers " + std::to_string(maxSamples) +
                " samples, status " + std::to_string(status) + ")");
    }
    size_ = size;
    // The plain target is made now when it is drawn into or the window cannot be resolved into;
    // otherwise it waits for BindForReading. On failure everything is released, so the next call
    // starts afresh.
    if ((samples_ == 0 || !resolvesIntoWindow_) && !MakeResolved()) {
      Release();
      throw std::runtime_error("The frame buffer of " + std::to_string(size.x) + " x " +
                               std::to_string(size.y) + " pixels is incomplete");
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? multisampled_.framebuffer : resolved_.framebuffer);
  glViewport(0, 0, size_.x, size_.y);
}

bool GlFramebuffer::MakeResolved() {
  if (resolved_.framebuffer != 0) return true;
  GLenum status = GL_FRAMEBUFFER_COMPLETE;
  // Drawn into directly when there is no multisampled target, so it may need a depth buffer only then.
  resolved_ = Make(size_, 0, samples_ == 0 && wantsDepth_, status);
  if (resolved_.framebuffer != 0) return true;
  Log::Warning("The plain frame buffer of " + std::to_string(size_.x) + " x " + std::to_string(size_.y) +
               " pixels is incomplete (status " + std::to_string(status) + ")");
  return false;
}

void GlFramebuffer::Copy(GLuint from, GLuint to) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // Both rectangles are the same, as resolving a multisampled buffer cannot scale.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlFramebuffer::PresentToWindow() {
  if (samples_ > 0 && resolvesIntoWindow_) {
    // A window whose pixels differ in kind from ours cannot be resolved into: the driver says so once.
    if (!triedWindow_) {
      // Errors left by earlier calls are emptied out, so that the check after the copy speaks of
      // the copy alone.
      while (glGetError() != GL_NO_ERROR) {
      }
    }
    Copy(multisampled_.framebuffer, 0);
    if (!triedWindow_) {
      triedWindow_ = true;
      if (glGetError() != GL_NO_ERROR) {
        // The refused copy put nothing in the window, so this same frame goes on through the plain
        // target below.
        resolvesIntoWindow_ = false;
        Log::Info("The frame is resolved through a plain buffer: the window's pixels are of another kind");
      }
    }
  }
  // Without multisampling the plain target is always there; with it, it may fail to be made here.
  const bool throughPlain = samples_ == 0 || (!resolvesIntoWindow_ && MakeResolved());
  if (samples_ > 0 && throughPlain) Copy(multisampled_.framebuffer, resolved_.framebuffer);
  if (throughPlain) Copy(resolved_.framebuffer, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFramebuffer::EnsureDepth() {
  if (wantsDepth_) return;
  wantsDepth_ = true;
  Target& drawn = samples_ > 0 ? multisampled_ : resolved_;
  // With no target yet, the wish alone is enough: BindForDrawing makes the next one with depth.
  if (drawn.framebuffer == 0) return;
  // Takes the sample count of the colour buffer, since attachments with different counts make a
  // framebuffer incomplete.
  drawn.depth = MakeRenderbuffer(size_, samples_, GL_DEPTH_COMPONENT24);
  glBindFramebuffer(GL_FRAMEBUFFER, drawn.framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawn.depth);
  // glClear obeys the depth mask, so with writing off the new buffer would keep undefined
  // contents.
  glDepthMask(GL_TRUE);
  glClearDepth(1.0);
  glClear(GL_DEPTH_BUFFER_BIT);
}

bool GlFramebuffer::BindForReading() {
  if (samples_ > 0 && resolvesIntoWindow_) {
    // The multisampled frame still holds the last one presented: resolved now, for this reading.
    if (!MakeResolved()) return false;
    Copy(multisampled_.framebuffer, resolved_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  }
  // Nothing to read before the first frame, or when the plain target could not be made.
  if (resolved_.framebuffer == 0) return false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.framebuffer);
  return true;
}

}  // namespace engine
