#include <cstdio>
#include <exception>
#include <string>

#include <SDL.h>

#include "app/VelmoraApp.h"

namespace {

// A start-up failure is one clear line, shown in a dialog where there is a desktop and always on stderr.
int FailStartUp(const std::string& message) {
  std::fprintf(stderr, "Velmora Solitaire cannot start: %s\n", message.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora Solitaire", message.c_str(), nullptr);
  return 1;
}

}  // namespace

int main(int, char**) {
  try {
    engine::Runtime::Options options;
    options.mode = engine::Runtime::Mode::WINDOW;
    options.window.sizedForThePlayer = true;
    {
      VelmoraApp app(options);
      app.Run();
    }
    // The window keeps video and the GL library loaded for the whole process; this is where they go.
    SDL_Quit();
    return 0;
  } catch (const std::exception& failure) {
    return FailStartUp(failure.what());
  }
}
