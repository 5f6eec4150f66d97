/*
 * Keeps the keys of one property in time order and works out the value between them. The
 * constructor rejects empty, mixed or untimed keys, and ValueAt relies on that without checking
 * again.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/common.hpp>

namespace engine {

namespace {
AnimatedValue Interpolate(const AnimatedValue& from, const AnimatedValue& to, float fraction) {
  return std::visit(
      [&](const auto& start) -> AnimatedValue {
        using Value = std::decay_t<decltype(start)>;
        if constexpr (std::is_same_v<Value, bool>) {
          return start;
        } else {
          // The get would throw for another kind of value, which the constructor's check on the
          // keys rules out.
          return glm::mix(start, std::get<Value>(to), fraction);
        }
      },
      from);
}
}  // namespace

AnimationTrack::AnimationTrack(std::string path, std::string property, std::vector<AnimationKey> keys)
    : path_(std::move(path)), property_(std::move(property)), keys_(std::move(keys)) {
  if (keys_.empty()) throw std::invalid_argument("The track of \"" + property_ + "\" has no keys");
  for (const AnimationKey& key : keys_) {
    if (key.value.index() != keys_.front().value.index()) {
      throw std::invalid_argument("The keys of \"" + property_ + "\" hold values of different kinds");
    }
    if (!std::isfinite(key.time)) throw std::invalid_argument("A key of \"" + property_ + "\" has no time");
  }
  // Stable, so keys of equal time keep their given order and make a jump: from that time on the
  // last of them counts.
  std::stable_sort(keys_.begin(), keys_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

AnimatedValue AnimationTrack::ValueAt(double time) const {
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](double t, const AnimationKey& key) { return t < key.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const AnimationKey& previous = *(next - 1);
  // The search puts next strictly after time and previous at or before it, so the divisor is above
  // zero. Keys at 1 and 3 give 0.25 at time 1.5.
  const auto fraction = static_cast<float>((time - previous.time) / (next->time - previous.time));
  return Interpolate(previous.value, next->value, fraction);
}

}  // namespace engine
