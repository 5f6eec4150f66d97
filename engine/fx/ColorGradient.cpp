/*
 * Finds the two keys around a time and blends their colours; the constructor sorts the keys, which
 * the binary search in Evaluate needs.
 */
#include "engine/fx/ColorGradient.h"

#include <algorithm>

namespace engine {

namespace {
Color Blend(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

ColorGradient::ColorGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float time) const {
  if (keys_.empty()) return {};
  if (time <= keys_.front().time) return keys_.front().color;
  if (time >= keys_.back().time) return keys_.back().color;
  // The returns above ensure a key on either side. With keys at 0.2 and 0.6, a time of 0.3 gives
  // 0.1 / 0.4, a quarter of the way to the second.
  auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                [](float t, const Key& key) { return t < key.time; });
  const Key& next = *after;
  const Key& previous = *(after - 1);
  const float span = next.time - previous.time;
  return span > 0 ? Blend(previous.color, next.color, (time - previous.time) / span) : next.color;
}

}  // namespace engine
