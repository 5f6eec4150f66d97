#pragma once

#include <epoxy/gl.h>

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/WindowPlacement.h"

namespace engine {

// The desktop window with its OpenGL 3.3 core context. It opens in portrait, may be resized, and is
// high-DPI aware: the drawable size is in physical pixels and may be larger than the window's size.
class Window {
 public:
  struct Settings {
    std::string title = "Velmora Solitaire";
    // Logical size; shrunk, keeping its shape, to fit the display's usable area.
    int width = 540;
    int height = 1110;
    bool hidden = false;
    // The player's own window: it opens where it was left (`placement`, when that still lies on a display)
    // or, the first time, in portrait over most of the display's height, instead of at width x height.
    bool sizedForThePlayer = false;
    std::optional<WindowPlacement> placement = std::nullopt;
  };

  // nullptr when no OpenGL 3.3 core context can be made, with one line in the log that says why; the
  // same line goes to *failure when given.
  static std::unique_ptr<Window> Create(const Settings& settings, std::string* failure = nullptr);
  static std::unique_ptr<Window> Create() { return Create(Settings{}); }

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Window* Handle() const { return window_; }
  glm::ivec2 Size() const;
  glm::ivec2 DrawableSize() const;
  bool HasVsync() const { return vsync_; }
  void SwapBuffers() const { SDL_GL_SwapWindow(window_); }

  // Fullscreen on the window's display at the desktop's resolution, or back to the window it was.
  void ToggleFullscreen();
  bool IsFullscreen() const;
  // Where the window is now; in fullscreen, the windowed place it goes back to.
  WindowPlacement Placement() const;

 private:
  Window(SDL_Window* window, SDL_GLContext context, bool vsync)
      : window_(window), context_(context), vsync_(vsync) {}
  WindowPlacement WindowedPlacement() const;

  SDL_Window* window_;
  SDL_GLContext context_;
  bool vsync_;
  // Taken as fullscreen begins: the window's own place and size are the display's while it lasts.
  WindowPlacement windowed_;
};

}  // namespace engine
