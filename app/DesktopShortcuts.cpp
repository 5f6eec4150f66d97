#include "app/DesktopShortcuts.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include <SDL_events.h>
#include <SDL_keycode.h>

#include "engine/input/Input.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Screenshot.h"

std::filesystem::path DesktopShortcuts::ScreenshotFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr) {
    std::filesystem::path pictures = std::filesystem::path(home) / "Pictures";
    std::error_code ignored;
    if (std::filesystem::is_directory(pictures, ignored)) return pictures;
  }
  return std::filesystem::current_path();
}

void DesktopShortcuts::OnFrame() {
  const engine::Input& input = engine::Input::Current();
  if (input.CtrlHeld() && input.KeyDown(SDLK_q)) {
    // The same road as closing the window: the match is stored as the app is left, then the app ends.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return;
  }
  if (input.KeyDown(SDLK_F11)) {
    if (engine::Window* window = engine::Runtime::Current().GetWindow()) window->ToggleFullscreen();
    return;
  }
  if (!input.KeyDown(SDLK_F12)) return;
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  const std::filesystem::path file = ScreenshotFolder() / (std::string("velmora-") + stamp + ".png");
  // The capture says where it went, or why not.
  engine::Screenshot::Capture(engine::Runtime::Current().Device(), file);
}
