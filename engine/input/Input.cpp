/*
 * Routes each SDL event to the tracker it concerns and turns device reports into touches, keys,
 * text and pause changes. BeginFrame must come before the frame's events: it clears what the last
 * frame left and then replays the injected touches. Mouse and fingers share one touch tracker,
 * with mouseHeld_ and fingerIds_ recording which presses are still open, so that late reports of a
 * cancelled press are dropped. Pausing and losing focus both close all of them through
 * CancelAllTouches.
 */
#include "engine/input/Input.h"

#include <stdexcept>

#include <SDL_clipboard.h>
#include <SDL_touch.h>

#include "engine/input/PasteFilter.h"

namespace engine {

namespace {
// The pointer does not own its input; whoever calls SetCurrent keeps the object alive, and the
// destructor clears the pointer if it still names that object.
Input*& CurrentInput() {
  static Input* current = nullptr;
  return current;
}

std::string ReadSystemClipboard() {
  // SDL hands over an allocated string, so it is copied first and then given back with SDL_free; a
  // null result becomes an empty string.
  char* text = SDL_GetClipboardText();
  std::string copied = text != nullptr ? text : "";
  SDL_free(text);
  return copied;
}

bool IsPasteShortcut(const SDL_Keysym& key) {
  if (key.sym == SDLK_PASTE) return true;
  // KMOD_GUI lets Command+V paste as Ctrl+V does.
  return key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
}
}  // namespace

Input::Input() : clipboardReader_(ReadSystemClipboard) {}

Input::~Input() {
  // Another input may have become current since, and destroying this one must not unset it.
  if (CurrentInput() == this) CurrentInput() = nullptr;
}

Input& Input::Current() {
  if (CurrentInput() == nullptr) throw std::logic_error("No input is current");
  return *CurrentInput();
}

bool Input::HasCurrent() { return CurrentInput() != nullptr; }

void Input::SetCurrent(Input* input) { CurrentInput() = input; }

void Input::BeginFrame() {
  touches_.BeginFrame();
  keyboard_.BeginFrame();
  lifecycle_.BeginFrame();
  typedText_.clear();
  std::vector<Touch> injected;
  // Swapping empties the queue, so each injected touch is applied once. The replay follows
  // touches_.BeginFrame, which would otherwise treat these touches as the previous frame's.
  injected.swap(injected_);
  for (const Touch& touch : injected) {
    switch (touch.phase) {
      case TouchPhase::BEGAN:
        touches_.Press(touch.fingerId, touch.position);
        break;
      case TouchPhase::MOVED:
        touches_.Move(touch.fingerId, touch.position);
        break;
      case TouchPhase::ENDED:
        touches_.Release(touch.fingerId, touch.position);
        break;
      case TouchPhase::CANCELED:
        touches_.Cancel(touch.fingerId);
        break;
      case TouchPhase::STATIONARY:
        break;
    }
  }
}

void Input::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(event.button);
      break;
    case SDL_MOUSEMOTION:
      HandleMouseMotion(event.motion);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      typedText_.emplace_back(event.text.text);
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window);
      break;
    case SDL_SENSORUPDATE:
      gravity_.HandleEvent(event.sensor);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      Pause();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      lifecycle_.Resume();
      break;
    case SDL_APP_TERMINATING:
      Pause();
      // Nothing resets this flag, so a quit request holds for the rest of the input's life.
      quitRequested_ = true;
      break;
    // Closing the app is its last pause: whatever is told of pauses (the store, the match) is told of this.
    case SDL_QUIT:
      Pause();
      quitRequested_ = true;
      break;
    default:
      break;
  }
}

void Input::ProcessFrame(std::span<const SDL_Event> events) {
  BeginFrame();
  for (const SDL_Event& event : events) HandleEvent(event);
}

const Touch& Input::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount())
    throw std::out_of_range("No touch at index " + std::to_string(index));
  return touches_.Touches()[static_cast<std::size_t>(index)];
}

void Input::InjectTouch(int fingerId, glm::vec2 screenPoint, TouchPhase phase) {
  // The zero vector is only a filler: BeginFrame passes on just the finger, the position and the
  // phase.
  injected_.push_back(Touch{fingerId, screenPoint, glm::vec2(0.0f), phase});
}

bool Input::BackPressed() const { return KeyDown(SDLK_ESCAPE) || KeyDown(SDLK_AC_BACK); }

bool Input::AcceptPressed() const { return KeyDown(SDLK_RETURN) || KeyDown(SDLK_KP_ENTER); }

void Input::SetScreen(glm::ivec2 windowSize, glm::ivec2 drawableSize, float reportedDpi) {
  screen_.SetSizes(windowSize, drawableSize);
  screen_.SetDpi(reportedDpi);
}

void Input::ReadScreenFrom(SDL_Window* window) {
  glm::ivec2 windowSize(0);
  glm::ivec2 drawableSize(0);
  SDL_GetWindowSize(window, &windowSize.x, &windowSize.y);
  // The two sizes differ on high-density displays, where one window unit spans several pixels.
  SDL_GetWindowSizeInPixels(window, &drawableSize.x, &drawableSize.y);
  float diagonalDpi = 0.0f;
  const int display = SDL_GetWindowDisplayIndex(window);
  // Any failure passes on a density of 0 instead of whatever a failed call left behind.
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonalDpi, nullptr, nullptr) != 0) diagonalDpi = 0.0f;
  SetScreen(windowSize, drawableSize, diagonalDpi);
}

int Input::AddPauseListener(AppLifecycle::PauseListener listener) {
  return lifecycle_.AddPauseListener(std::move(listener));
}

void Input::HandleMouseButton(const SDL_MouseButtonEvent& event) {
  // SDL also reports every real touch as a mouse click; the finger events already carry it.
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  const glm::vec2 point = screen_.FromWindow(glm::vec2(event.x, event.y));
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    mouseHeld_ = true;
    touches_.Press(MOUSE_FINGER_ID, point);
  } else if (mouseHeld_) {
    // Reached only for a press that is still open. After CancelAllTouches has cleared mouseHeld_,
    // the late button release does nothing.
    mouseHeld_ = false;
    touches_.Release(MOUSE_FINGER_ID, point);
  }
}

void Input::HandleMouseMotion(const SDL_MouseMotionEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return;
  touches_.Move(MOUSE_FINGER_ID, screen_.FromWindow(glm::vec2(event.x, event.y)));
}

void Input::HandleFinger(const SDL_TouchFingerEvent& event) {
  // Mouse input dressed up as touches (a hint some set-ups turn on); the mouse events already carry it.
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  // Finger ids are told apart per touch device, so the key needs both parts.
  const auto source = std::make_pair(event.touchId, event.fingerId);
  const glm::vec2 point = screen_.FromNormalized(glm::vec2(event.x, event.y));
  if (event.type == SDL_FINGERDOWN) {
    // A second down without an up between them keeps the id already given, so one finger never
    // holds two entries.
    if (auto stale = fingerIds_.find(source); stale != fingerIds_.end()) {
      touches_.Press(stale->second, point);
      return;
    }
    const int id = UnusedFingerId();
    fingerIds_[source] = id;
    touches_.Press(id, point);
    return;
  }
  const auto known = fingerIds_.find(source);
  // Motion or release of a finger whose entry CancelAllTouches has removed is ignored until that
  // finger goes down again.
  if (known == fingerIds_.end()) return;
  if (event.type == SDL_FINGERMOTION) {
    touches_.Move(known->second, point);
  } else {
    touches_.Release(known->second, point);
    fingerIds_.erase(known);
  }
}

int Input::UnusedFingerId() const {
  // Finger 0 belongs to the mouse, so a touch screen and a mouse on one desktop never share an id. A finger
  // that multi-touch-off ignores keeps its id too, or its release would end another finger's touch.
  int id = MOUSE_FINGER_ID + 1;
  // An id counts as taken if either the tracker or the map holds it. The search gives the lowest
  // free one: with 1 and 3 taken, the result is 2.
  auto taken = [this](int candidate) {
    if (touches_.IsInUse(candidate)) return true;
    for (const auto& entry : fingerIds_) {
      if (entry.second == candidate) return true;
    }
    return false;
  };
  while (taken(id)) ++id;
  return id;
}

void Input::HandleKey(const SDL_KeyboardEvent& event) {
  if (event.type == SDL_KEYUP) {
    keyboard_.Release(event.keysym.sym, event.keysym.mod);
    return;
  }
  keyboard_.Press(event.keysym.sym, event.keysym.mod, event.repeat != 0);
  // Auto-repeat is left out, so holding the shortcut pastes once.
  if (event.repeat == 0 && IsPasteShortcut(event.keysym)) Paste();
}

void Input::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      // The lookup gives null when the window no longer exists, and the old sizes then stay.
      if (SDL_Window* window = SDL_GetWindowFromID(event.windowID)) ReadScreenFrom(window);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      Pause();
      break;
    // Un-minimising reports RESTORED, or MAXIMIZED for a window that was maximised before.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      lifecycle_.Resume();
      break;
    // Losing focus is no pause, but a button held across it may never report its release.
    case SDL_WINDOWEVENT_FOCUS_LOST:
      CancelAllTouches();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      Pause();
      quitRequested_ = true;
      break;
    default:
      break;
  }
}

// Touches are cancelled before the lifecycle tells its listeners. A repeated pause still cancels
// touches, though the lifecycle ignores it.
void Input::Pause() {
  CancelAllTouches();
  lifecycle_.Pause();
}

// The three steps belong together: a leftover fingerIds_ entry or a set mouseHeld_ would let later
// motion act on a touch that has been cancelled.
void Input::CancelAllTouches() {
  touches_.CancelAll();
  fingerIds_.clear();
  mouseHeld_ = false;
}

void Input::Paste() {
  // An empty std::function throws when called, so a missing reader simply means no paste.
  if (!clipboardReader_) return;
  std::string text = PasteFilter::Clean(clipboardReader_());
  // Text that filters down to nothing adds no entry, so TypedText reports no empty paste.
  if (!text.empty()) typedText_.push_back(std::move(text));
}

}  // namespace engine
