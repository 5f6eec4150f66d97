#include "engine/platform/Window.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int REQUIRED_GL_VERSION = 33;  // as epoxy counts: major * 10 + minor

// The requested size, scaled down as a whole so that a portrait window keeps its shape on a short screen.
glm::ivec2 FittedSize(int width, int height) {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {width, height};
  const double scale =
      std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
  return {std::max(1, static_cast<int>(std::floor(width * scale))),
          std::max(1, static_cast<int>(std::floor(height * scale)))};
}

// Portrait in the shape of a tall phone, over nine tenths of the usable height, for a first start.
constexpr double PLAYER_HEIGHT_SHARE = 0.9;
constexpr double PORTRAIT_SHAPE = 18.0 / 37.0;

glm::ivec2 PortraitForDisplay(int fallbackWidth, int fallbackHeight) {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    return {fallbackWidth, fallbackHeight};
  const int height = static_cast<int>(usable.h * PLAYER_HEIGHT_SHARE);
  const int width = std::min(usable.w, static_cast<int>(height * PORTRAIT_SHAPE));
  return {std::max(1, width), std::max(1, height)};
}

// A stored place is used only while its middle lies on one of the displays there are now: a monitor that
// has been unplugged must not leave the window out of sight.
bool LiesOnADisplay(const WindowPlacement& placement) {
  const SDL_Point middle{placement.position.x + placement.size.x / 2,
                         placement.position.y + placement.size.y / 2};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) return true;
  }
  return false;
}

// Once a window has been made, the video system and the OpenGL library stay loaded for the life of the
// process. Left to itself SDL unloads the driver with the last window, so every later window would load it
// again, and the driver's own allocations would outlive the code that made them.
bool PrepareVideo(std::string& reason) {
  static bool prepared = false;
  if (prepared) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    reason = std::string("the video system does not start (") + SDL_GetError() + ")";
    return false;
  }
  if (SDL_GL_LoadLibrary(nullptr) != 0) {
    reason = std::string("no OpenGL library can be loaded (") + SDL_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  prepared = true;
  return true;
}

std::unique_ptr<Window> Fail(const std::string& reason, std::string* failure) {
  const std::string message = "Velmora Solitaire needs OpenGL 3.3: " + reason;
  Log::Error(message);
  if (failure != nullptr) *failure = message;
  return nullptr;
}
}  // namespace

std::unique_ptr<Window> Window::Create(const Settings& settings, std::string* failure) {
  std::string reason;
  if (!PrepareVideo(reason)) return Fail(reason, failure);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  const bool restored =
      settings.sizedForThePlayer && settings.placement.has_value() && LiesOnADisplay(*settings.placement);
  glm::ivec2 size = FittedSize(settings.width, settings.height);
  glm::ivec2 position{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
  if (restored) {
    size = settings.placement->size;
    position = settings.placement->position;
  } else if (settings.sizedForThePlayer) {
    size = PortraitForDisplay(size.x, size.y);
  }
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  SDL_Window* window =
      SDL_CreateWindow(settings.title.c_str(), position.x, position.y, size.x, size.y, flags);
  if (window == nullptr) {
    return Fail(std::string("no window with an OpenGL surface can be opened (") + SDL_GetError() + ")",
                failure);
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr || epoxy_gl_version() < REQUIRED_GL_VERSION) {
    reason = context == nullptr
                 ? std::string("no OpenGL 3.3 core context can be made (") + SDL_GetError() + ")"
                 : "the driver offers only OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
                       std::to_string(epoxy_gl_version() % 10);
    if (context != nullptr) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return Fail(reason, failure);
  }
  const bool vsync = SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync) SDL_GL_SetSwapInterval(0);
  Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + (vsync ? ", vsync on" : ", vsync off"));
  std::unique_ptr<Window> made(new Window(window, context, vsync));
  if (restored && settings.placement->fullscreen) made->ToggleFullscreen();
  return made;
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

glm::ivec2 Window::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {width, height};
}

glm::ivec2 Window::DrawableSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {width, height};
}

void Window::ToggleFullscreen() {
  if (IsFullscreen()) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, windowed_.size.x, windowed_.size.y);
    SDL_SetWindowPosition(window_, windowed_.position.x, windowed_.position.y);
    return;
  }
  windowed_ = WindowedPlacement();
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::Warning(std::string("The window cannot go fullscreen: ") + SDL_GetError());
}

bool Window::IsFullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

WindowPlacement Window::Placement() const {
  if (!IsFullscreen()) return WindowedPlacement();
  WindowPlacement placement = windowed_;
  placement.fullscreen = true;
  return placement;
}

WindowPlacement Window::WindowedPlacement() const {
  WindowPlacement placement;
  SDL_GetWindowPosition(window_, &placement.position.x, &placement.position.y);
  placement.size = Size();
  return placement;
}

}  // namespace engine
