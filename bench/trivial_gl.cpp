// The yardstick for the game's start-up and memory: the least an SDL2 + OpenGL 3.3 program does to show
// itself. It opens a window as the game does (same context attributes, same swap interval), clears it,
// swaps once, reads its events once, and marks both moments as the game does (engine/platform/StartupMarks).
// With --report-memory it prints its resident and peak resident set in kilobytes, "rss-kb N peak-kb N",
// then goes on as without it. It stays up until it is closed or killed, or --exit says to end at once.
// Usage: trivial_gl [--size WIDTHxHEIGHT] [--report-memory] [--exit]
#include <epoxy/gl.h>

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/platform/StartupMarks.h"

namespace {

long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  long value = 0;
  while (status >> name) {
    if (name == field) {
      status >> value;
      return value;
    }
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 540;
  int height = 1110;
  bool reportMemory = false;
  bool exitAtOnce = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      std::sscanf(argv[++i], "%dx%d", &width, &height);
    } else if (std::strcmp(argv[i], "--report-memory") == 0) {
      reportMemory = true;
    } else if (std::strcmp(argv[i], "--exit") == 0) {
      exitAtOnce = true;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "trivial_gl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("trivial_gl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  if (context == nullptr) {
    std::fprintf(stderr, "trivial_gl: %s\n", SDL_GetError());
    return 1;
  }
  if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);

  glClearColor(0.1f, 0.3f, 0.2f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  engine::StartupMarks::FrameShown();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
  }
  engine::StartupMarks::EventsRead();
  if (reportMemory) {
    std::printf("rss-kb %ld peak-kb %ld\n", StatusKilobytes("VmRSS:"), StatusKilobytes("VmHWM:"));
    std::fflush(stdout);
  }

  bool open = !exitAtOnce;
  while (open && SDL_WaitEvent(&event) != 0) {
    if (event.type == SDL_QUIT) open = false;
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
