/*
 * Builds the engine's systems, drives them frame by frame and takes them down again. The
 * constructor makes each system current before the scene exists, and the destructor frees the
 * scene before the systems. A frame reads input, runs the scene, advances tweens and physics, then
 * draws. Tests can step frames of fixed length, while RunUntilQuit measures real time and, with a
 * window, sleeps once nothing asks for a frame. Time spent asleep reaches the scene through
 * PassIdleTime, so it is neither lost nor counted twice.
 */
#include "engine/platform/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <variant>

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/StartupMarks.h"
#include "engine/platform/UiAnimationBindings.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/WorldDrawable.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

namespace {
Runtime*& CurrentRuntime() {
  static Runtime* current = nullptr;
  return current;
}

// A frame that took longer than this (a breakpoint, a dragged window) is counted as this long, so that
// animations do not leap.
constexpr double LONGEST_FRAME_SECONDS = 0.1;
// Frames that fit in a fraction of a frame of each other are the same number of frames.
constexpr double FRAME_EPSILON = 1e-6;
// Frames drawn after the last input or motion before the loop sleeps: whatever a component settles a
// frame after another (a layout after a text, a tint after a press) is drawn settled.
constexpr int SETTLING_FRAMES = 2;
// A sleep with nothing to wake for still looks up now and then, so that a quit is never missed.
constexpr int LONGEST_SLEEP_MS = 1000;

// The clock reading tells processes apart, and the counter tells apart runtimes made in one
// process within the same clock tick.
std::filesystem::path FreshTemporaryStoreFile() {
  static int counter = 0;
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  return std::filesystem::temp_directory_path() /
         ("velmora-runtime-" + std::to_string(stamp) + "-" + std::to_string(counter++) + ".db");
}
}  // namespace

Runtime::Runtime(const Options& options) : mode_(options.mode) {
  // Time and the captured log are static, so what an earlier runtime in this process left there is
  // cleared before anything reads it.
  Time::Reset();
  Log::ClearCaptured();
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  }

  std::filesystem::path storeFile = options.preferencesFile;
  if (storeFile.empty()) {
    if (mode_ == Mode::WINDOW) {
      storeFile = PreferenceStore::DefaultFile();
    } else {
      temporaryStoreFile_ = FreshTemporaryStoreFile();
      storeFile = temporaryStoreFile_;
    }
  }
  // The store comes before the window because the window's remembered placement is read from it.
  store_ = std::make_unique<PreferenceStore>(storeFile);
  PreferenceStore::SetCurrent(store_.get());

  if (mode_ == Mode::WINDOW) {
    std::string failure;
    Window::Settings settings = options.window;
    if (settings.sizedForThePlayer && !settings.placement) {
      // A remembered placement is looked up only if the caller gave none; a stored value that is
      // not a string is passed over.
      if (const PreferenceValue* stored = store_->Find(WindowPlacement::STORE_KEY)) {
        if (const std::string* text = std::get_if<std::string>(stored))
          settings.placement = WindowPlacement::FromText(*text);
      }
    }
    rememberPlacement_ = settings.sizedForThePlayer;
    window_ = Window::Create(settings, &failure);
    if (window_ == nullptr) {
      // A constructor that throws gets no destructor call, so the static pointer must be cleared
      // here before store_ is destroyed with the other members.
      PreferenceStore::SetCurrent(nullptr);
      throw std::runtime_error(failure);
    }
    Time::UseWallClockForSteady(true);
    // Every launch deals a different first match; headless runs keep the fixed start for repeatability.
    Random::InitStateFromEntropy();
  } else {
    Random::Reset();
  }

  input_ = std::make_unique<Input>();
  Input::SetCurrent(input_.get());
  pauseListener_ = input_->AddPauseListener([this](bool paused) {
    // Whatever the player did last must survive the app being closed from the background.
    if (!paused) return;
    StorePlacement();
    store_->Flush();
  });

  tweens_ = std::make_unique<TweenEngine>();
  TweenEngine::SetCurrent(tweens_.get());
  physics_ = std::make_unique<PhysicsWorld>();
  PhysicsWorld::SetCurrent(physics_.get());
  audio_ = std::make_unique<AudioSystem>(mode_ == Mode::WINDOW ? AudioSystem::Mode::DEVICE
                                                               : AudioSystem::Mode::HEADLESS);
  AudioSystem::SetCurrent(audio_.get());

  if (mode_ == Mode::WINDOW) {
    device_ = std::make_unique<GlRenderDevice>(window_->Handle());
    input_->ReadScreenFrom(window_->Handle());
    input_->OpenGravitySensor();
  } else {
    device_ = std::make_unique<HeadlessRenderDevice>(options.headlessScreen);
    input_->SetScreen(options.headlessScreen, options.headlessScreen, options.headlessDpi);
  }
  RenderDevice::SetCurrent(device_.get());
  sprites_ = std::make_unique<SpriteLoader>(*device_);
  SpriteLoader::SetCurrent(sprites_.get());
  renderer_ = std::make_unique<SceneRenderer>(*device_);
  uiRenderer_ = std::make_unique<ui::UiRenderer>();
  uiRenderer_->AttachTo(*renderer_);
  RegisterUiAnimationBindings();

  // The scene comes after the systems because components look for them when enabled: a Rigidbody
  // that finds no current PhysicsWorld only logs a warning and is never simulated.
  scene_ = std::make_unique<Scene>();
  CurrentRuntime() = this;
}

Runtime::~Runtime() {
  // The scene goes first, while the systems still live: a Rigidbody, for one, calls its
  // PhysicsWorld from its destructor.
  scene_.reset();
  // This reads the window and writes to the store, so it must come before either is freed, and
  // before the flush.
  StorePlacement();
  store_->Flush();
  // Cleared only if it is still this runtime, since one constructed later has taken the place and
  // must keep it. The checks on the systems below follow the same rule.
  if (CurrentRuntime() == this) CurrentRuntime() = nullptr;
  renderer_.reset();
  uiRenderer_.reset();
  // Textures belong to the device, and the device to the window's context: free them in that order.
  if (SpriteLoader::HasCurrent() && &SpriteLoader::Current() == sprites_.get())
    SpriteLoader::SetCurrent(nullptr);
  sprites_.reset();
  if (RenderDevice::HasCurrent() && &RenderDevice::Current() == device_.get())
    RenderDevice::SetCurrent(nullptr);
  device_.reset();
  if (AudioSystem::Current() == audio_.get()) AudioSystem::SetCurrent(nullptr);
  audio_.reset();
  if (PhysicsWorld::HasCurrent() && &PhysicsWorld::Current() == physics_.get())
    PhysicsWorld::SetCurrent(nullptr);
  physics_.reset();
  if (TweenEngine::HasCurrent() && &TweenEngine::Current() == tweens_.get()) TweenEngine::SetCurrent(nullptr);
  tweens_.reset();
  input_->RemovePauseListener(pauseListener_);
  if (Input::HasCurrent() && &Input::Current() == input_.get()) Input::SetCurrent(nullptr);
  input_.reset();
  store_.reset();
  window_.reset();
  if (!temporaryStoreFile_.empty()) {
    std::error_code ignored;
    // SQLite keeps its write-ahead log and shared memory beside the database under these suffixes.
    // Failures go to the error code because an exception must not leave a destructor.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::filesystem::remove(temporaryStoreFile_.string() + suffix, ignored);
    }
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

Runtime& Runtime::Current() {
  if (CurrentRuntime() == nullptr) throw std::logic_error("No runtime is running");
  return *CurrentRuntime();
}

bool Runtime::HasCurrent() { return CurrentRuntime() != nullptr; }

// The order matters: the scene sees this frame's input, physics follows objects that scene code or
// tweens have just moved, and drawing comes after the bodies have written their new places.
void Runtime::Frame(double seconds) {
  Time::BeginFrame(seconds);
  readInputLastFrame_ = PollEvents();
  scene_->RunFrameCalls();
  scene_->RunScheduler();
  tweens_->Advance(Time::DeltaTime(), Time::UnscaledDeltaTime());
  physics_->Step(Time::DeltaTime());
  Render();
  scene_->EndOfFrame();
}

// Part of a frame counts as a whole one: 2.5 frames' worth of time runs 3. The epsilon absorbs
// rounding, so 3.0000000001 also runs 3 and not 4. Negative times run none.
void Runtime::Advance(double seconds) {
  const int frames = static_cast<int>(std::ceil(seconds / Time::FRAME_SECONDS - FRAME_EPSILON));
  AdvanceFrames(std::max(frames, 0));
}

void Runtime::AdvanceFrames(int frames) {
  for (int i = 0; i < frames; ++i) Frame(Time::FRAME_SECONDS);
}

// Lets the scene's frame calls see the time that passed without advancing the scheduler, tweens or
// physics and without drawing. Events are not polled here, so they wait for the next Frame. The
// negated test turns away NaN as well as zero and negative times.
void Runtime::PassIdleTime(double seconds) {
  if (!(seconds > 0)) return;
  Time::BeginFrame(seconds);
  input_->BeginFrame();
  scene_->RunFrameCalls();
  scene_->EndOfFrame();
}

FrameDemand Runtime::NeedsFrame() const {
  if (input_->TouchCount() > 0 || tweens_->NeedsFrame().IsNow() || physics_->HasAwakeBodies() ||
      ParticlesAlive())
    return FrameDemand::Now();
  return scene_->NeedsFrame().Earliest(renderer_->NeedsFrame());
}

bool Runtime::ParticlesAlive() const {
  return std::any_of(WorldDrawable::Registered().begin(), WorldDrawable::Registered().end(),
                     [](const WorldDrawable* drawable) {
                       const auto* emitter = dynamic_cast<const ParticleEmitter*>(drawable);
                       // An emitter that has stopped playing still needs frames until its last
                       // particle is gone.
                       return emitter != nullptr && (emitter->IsPlaying() || emitter->AliveCount() > 0);
                     });
}

void Runtime::RunUntilQuit() {
  using Clock = std::chrono::steady_clock;
  const auto secondsBetween = [](Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
  };
  Clock::time_point last = Clock::now();
  int quietFrames = 0;
  while (!QuitRequested()) {
    const Clock::time_point now = Clock::now();
    const double seconds = secondsBetween(last, now);
    last = now;
    // A frame of 3 seconds is passed on as 0.1.
    Frame(std::clamp(seconds, 0.0, LONGEST_FRAME_SECONDS));
    if (window_ != nullptr && !window_->HasVsync()) {
      // Without vsync, hold the target rate instead of spinning a core.
      const double target = 1.0 / std::max(Time::TargetFrameRate(), 1);
      // At a target of 50 frames per second, a frame that took 5 ms sleeps for the other 15.
      const double spent = secondsBetween(now, Clock::now());
      if (spent < target) std::this_thread::sleep_for(std::chrono::duration<double>(target - spent));
    }
    // Without a window the loop never sleeps and runs its frames back to back.
    if (window_ == nullptr || QuitRequested()) continue;
    const FrameDemand demand = NeedsFrame();
    // Input or an immediate demand restarts the count, and the second quiet frame in a row allows
    // sleep. The count is kept across the sleep, so a wake that brings neither draws one frame and
    // sleeps again.
    quietFrames = readInputLastFrame_ || demand.IsNow() ? 0 : quietFrames + 1;
    if (quietFrames < SETTLING_FRAMES) continue;
    // Nothing moves: sleep, then hand the time slept to the clocks before the next frame reads the input.
    WaitForInputOr(demand, secondsBetween(now, Clock::now()));
    const Clock::time_point woke = Clock::now();
    // The last Frame covered the time up to now, so the idle time starts there and includes that
    // frame's own work. Setting last to woke keeps the next Frame from counting it again.
    PassIdleTime(secondsBetween(now, woke));
    last = woke;
  }
}

void Runtime::WaitForInputOr(FrameDemand demand, double secondsSinceFrameStart) const {
  // Waiting for events is taking input as much as reading them.
  StartupMarks::EventsRead();
  // Peeking and waiting with a null event both leave the queue as it is, so the event that ends
  // the sleep is still there for PollEvents.
  while (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) {
    const double remaining = demand.SecondsFromNow() - secondsSinceFrameStart;
    if (remaining <= 0) return;
    // Rounded up, because 0.4 ms cut down to a timeout of 0 would make this loop spin.
    const double milliseconds = std::ceil(remaining * 1000.0);
    // The comparison is made in double so that a value too large for int never reaches the cast.
    // With 2.5 seconds remaining the waits are about 1000, 1000 and 500 ms.
    const int timeout = milliseconds < LONGEST_SLEEP_MS ? static_cast<int>(milliseconds) : LONGEST_SLEEP_MS;
    const auto before = std::chrono::steady_clock::now();
    if (SDL_WaitEventTimeout(nullptr, timeout) != 0) return;
    secondsSinceFrameStart +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
  }
}

void Runtime::StorePlacement() {
  if (window_ != nullptr && rememberPlacement_)
    store_->SetString(WindowPlacement::STORE_KEY, window_->Placement().ToText());
}

bool Runtime::QuitRequested() const { return quitRequested_ || input_->QuitRequested(); }

// The result tells RunUntilQuit whether any event arrived, which keeps the loop awake. BeginFrame
// must come before the events, as it opens the input frame they belong to.
bool Runtime::PollEvents() {
  input_->BeginFrame();
  SDL_Event event;
  bool any = false;
  while (SDL_PollEvent(&event) != 0) {
    input_->HandleEvent(event);
    any = true;
  }
  StartupMarks::EventsRead();
  return any;
}

void Runtime::Render() {
  renderer_->RenderFrame();
  if (window_ != nullptr) {
    window_->SwapBuffers();
    StartupMarks::FrameShown();
  }
}

}  // namespace engine
