/*
 * Lets a coroutine say what it waits for and leave the waiting to whoever resumes it. Each wait
 * function builds an awaiter carrying a RoutineWait; co_await moves that into the promise and
 * suspends, and the resumer finds it there through the handle. A Routine owns the coroutine frame
 * until Release passes it on.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = long;

// What a suspended routine waits for. The scheduler resumes it when the wait is over.
struct RoutineWait {
  enum class Kind { NEXT_FRAME, SCALED_SECONDS, UNSCALED_SECONDS, CONDITION };
  Kind kind = Kind::NEXT_FRAME;
  double seconds = 0;
  std::function<bool()> condition;
};

// A waiting routine: a coroutine that co_awaits WaitSeconds, WaitUnscaledSeconds, NextFrame or WaitUntil.
//   Routine Blink() { while (true) { Toggle(); co_await WaitSeconds(0.5f); } }
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // Calling the coroutine only creates it; its body starts at the first resume.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Staying suspended at the end keeps the frame, so done() and failure can still be read
    // afterwards; the handle's owner has to destroy it.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // The exception does not leave resume(); it stays here until the resumer looks.
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // The caller takes over destroying the frame; this Routine is left empty and its destructor does
  // nothing.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  // Even WaitSeconds(0) suspends, leaving the resumer to decide when to go on.
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NEXT_FRAME, 0, {}}}; }
inline detail::WaitAwaiter WaitSeconds(double seconds) {
  return {{RoutineWait::Kind::SCALED_SECONDS, seconds, {}}};
}
inline detail::WaitAwaiter WaitUnscaledSeconds(double seconds) {
  return {{RoutineWait::Kind::UNSCALED_SECONDS, seconds, {}}};
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {{RoutineWait::Kind::CONDITION, 0, std::move(condition)}};
}

}  // namespace engine
