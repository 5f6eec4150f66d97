#pragma once

#include <filesystem>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/FrameDemand.h"
#include "engine/platform/Window.h"

namespace engine {

class AudioSystem;
class Input;
class PhysicsWorld;
class PreferenceStore;
class RenderDevice;
class Scene;
class SceneRenderer;
class SpriteLoader;
class TweenEngine;
namespace ui {
class UiRenderer;
}

// Owns one of each engine service, installs them as current, and runs the frame loop:
// input, frame calls, waiting routines and delayed calls, tweens, physics, drawing, deferred destruction.
// In a window it runs at the display's rate while anything moves, and sleeps while nothing does, until
// input arrives or the next wake-up falls due; headless, a test steps it in frames of exactly 1/60 s.
class Runtime {
 public:
  enum class Mode { WINDOW, HEADLESS };

  struct Options {
    Mode mode = Mode::HEADLESS;
    // Empty: the per-user file in a window, a fresh temporary file headless (removed at the end).
    std::filesystem::path preferencesFile;
    Window::Settings window;
    glm::ivec2 headlessScreen{1080, 2220};
    float headlessDpi = 160;
  };

  // Throws std::runtime_error with one clear line when the window or its OpenGL context cannot be made.
  explicit Runtime(const Options& options);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  static Runtime& Current();
  static bool HasCurrent();

  Mode GetMode() const { return mode_; }
  Scene& GetScene() { return *scene_; }
  Input& GetInput() { return *input_; }
  TweenEngine& Tweens() { return *tweens_; }
  PhysicsWorld& Physics() { return *physics_; }
  AudioSystem& Audio() { return *audio_; }
  RenderDevice& Device() { return *device_; }
  SceneRenderer& Renderer() { return *renderer_; }
  SpriteLoader& Sprites() { return *sprites_; }
  PreferenceStore& Store() { return *store_; }
  // Null headless.
  Window* GetWindow() { return window_.get(); }

  // One frame lasting `seconds` of unscaled time.
  void Frame(double seconds);
  // Headless stepping: whole frames of exactly 1/60 s covering `seconds` (a partial frame counts as one).
  void Advance(double seconds);
  void AdvanceFrames(int frames);

  // Whether anything needs the next frame, and when: a finger on the screen, the scene's components and
  // waits, moving tweens, bodies awake, living particles, a turning sky.
  FrameDemand NeedsFrame() const;
  // Time that went by while nothing moved, in one step: the clocks and the components' frame calls see it
  // (a match clock keeps counting), but no input is read and nothing is drawn; due waits and calls, tweens
  // and physics go on in the next frame, at its usual length, so that nothing started then leaps ahead.
  void PassIdleTime(double seconds);

  // Runs frames at the display's rate until the window closes or RequestQuit. The store is flushed when the
  // runtime ends, after the scene has torn down, so its components' last writes are kept too.
  void RunUntilQuit();
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const;

 private:
  // Reads the queued events; false when there were none.
  bool PollEvents();
  void Render();
  // Sleeps until an event is queued or the demand falls due, counting from the start of the last frame.
  void WaitForInputOr(FrameDemand demand, double secondsSinceFrameStart) const;
  bool ParticlesAlive() const;
  // The player's window is opened next time where it is now.
  void StorePlacement();

  Mode mode_;
  std::filesystem::path temporaryStoreFile_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<PreferenceStore> store_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<TweenEngine> tweens_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<RenderDevice> device_;
  std::unique_ptr<SpriteLoader> sprites_;
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<ui::UiRenderer> uiRenderer_;
  // Last: its objects' teardown may still reach every service above.
  std::unique_ptr<Scene> scene_;
  int pauseListener_ = 0;
  bool readInputLastFrame_ = false;
  bool quitRequested_ = false;
  bool rememberPlacement_ = false;
};

}  // namespace engine
