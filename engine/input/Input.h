#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <SDL_events.h>
#include <SDL_video.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/AppLifecycle.h"
#include "engine/input/GravitySensor.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/ScreenMetrics.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTracker.h"

namespace engine {

// What the player did this frame: touches (fingers, and the left mouse button as finger 0), keys, typed and
// pasted text, the screen, gravity, and the app going to the background and back. The runtime owns one and
// feeds it every frame: BeginFrame, then HandleEvent for each SDL event (or ProcessFrame with all of them).
class Input {
 public:
  static constexpr int MOUSE_FINGER_ID = 0;

  Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input();

  static Input& Current();
  static bool HasCurrent();
  static void SetCurrent(Input* input);

  // Ends the previous frame's touches and clears this frame's keys, text and pause flags.
  void BeginFrame();
  void HandleEvent(const SDL_Event& event);
  void ProcessFrame(std::span<const SDL_Event> events);

  int TouchCount() const { return static_cast<int>(touches_.Touches().size()); }
  // The oldest finger first. Throws std::out_of_range past TouchCount().
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& Touches() const { return touches_.Touches(); }
  void SetMultiTouchEnabled(bool enabled) { touches_.SetMultiTouchEnabled(enabled); }
  bool MultiTouchEnabled() const { return touches_.MultiTouchEnabled(); }
  // Takes effect at the next BeginFrame, as an SDL event pushed now would. A touch holding still needs no
  // report, so STATIONARY is ignored.
  void InjectTouch(int fingerId, glm::vec2 screenPoint, TouchPhase phase);

  bool KeyDown(SDL_Keycode key) const { return keyboard_.KeyDown(key); }
  bool KeyDownOrRepeat(SDL_Keycode key) const { return keyboard_.KeyDownOrRepeat(key); }
  bool KeyHeld(SDL_Keycode key) const { return keyboard_.KeyHeld(key); }
  Uint16 Modifiers() const { return keyboard_.Modifiers(); }
  bool CtrlHeld() const { return (keyboard_.Modifiers() & KMOD_CTRL) != 0; }
  // Escape on the desktop, the system back key on a phone.
  bool BackPressed() const;
  // Return or the keypad's Enter: the default button of what is on top.
  bool AcceptPressed() const;

  // Text typed or pasted this frame, in order, one entry per report.
  const std::vector<std::string>& TypedText() const { return typedText_; }
  // Where a paste reads from; the system clipboard unless a test supplies its own.
  void SetClipboardReader(std::function<std::string()> reader) { clipboardReader_ = std::move(reader); }

  const ScreenMetrics& Screen() const { return screen_; }
  glm::ivec2 ScreenSize() const { return screen_.DrawableSize(); }
  float Dpi() const { return screen_.Dpi(); }
  void SetScreen(glm::ivec2 windowSize, glm::ivec2 drawableSize, float reportedDpi);
  // Reads sizes and density from a real window; a resize of that window does this by itself.
  void ReadScreenFrom(SDL_Window* window);

  // Needs SDL's sensor subsystem; without an accelerometer gravity stays straight down.
  bool OpenGravitySensor() { return gravity_.Open(); }
  glm::vec3 Gravity() const { return gravity_.Gravity(); }

  bool Paused() const { return lifecycle_.Paused(); }
  bool PausedThisFrame() const { return lifecycle_.PausedThisFrame(); }
  bool ResumedThisFrame() const { return lifecycle_.ResumedThisFrame(); }
  // Listeners run inside HandleEvent, at the moment the app is paused or resumed.
  int AddPauseListener(AppLifecycle::PauseListener listener);
  void RemovePauseListener(int id) { lifecycle_.RemovePauseListener(id); }

  bool QuitRequested() const { return quitRequested_; }

 private:
  void HandleMouseButton(const SDL_MouseButtonEvent& event);
  void HandleMouseMotion(const SDL_MouseMotionEvent& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  int UnusedFingerId() const;
  void HandleKey(const SDL_KeyboardEvent& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void Pause();
  void CancelAllTouches();
  void Paste();

  TouchTracker touches_;
  KeyboardState keyboard_;
  ScreenMetrics screen_;
  GravitySensor gravity_;
  AppLifecycle lifecycle_;
  std::vector<std::string> typedText_;
  std::function<std::string()> clipboardReader_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingerIds_;
  std::vector<Touch> injected_;
  bool mouseHeld_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
