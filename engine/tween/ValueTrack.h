#pragma once

#include <functional>
#include <utility>
#include <variant>

#include "engine/tween/Interpolate.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// What a tween animates when it goes through a getter and a setter: the value is read by the getter when
// the tween starts and written by the setter at every step.
template <TweenValue T>
class ValueTrack {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTrack() = default;
  ValueTrack(Getter getter, Setter setter, const T& end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void Capture() {
    if (!startGiven_) start_ = getter_();
  }

  void Apply(float easedProgress) { setter_(Interpolate(start_, end_, easedProgress)); }

  bool TakeStart(const TweenStartValue& start) {
    const T* given = std::get_if<T>(&start);
    if (given == nullptr) return false;
    start_ = *given;
    startGiven_ = true;
    return true;
  }

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_{};
  bool startGiven_ = false;
};

}  // namespace engine
