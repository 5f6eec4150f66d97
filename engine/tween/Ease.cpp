#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;
// How far the back curves swing past their ends: a tenth of the distance. An in-out curve squeezes each
// half into half the time, so it swings harder to overshoot about as far.
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float IN_OUT_BACK_OVERSHOOT = BACK_OVERSHOOT * 1.525f;
// The length of one ring of the elastic curves, in tenths of the progress; an in-out curve rings slower
// for the same reason.
constexpr float ELASTIC_PERIOD = 3.0f;
constexpr float IN_OUT_ELASTIC_PERIOD = 4.5f;

enum class Family { LINEAR, SINE, QUAD, CUBIC, QUART, QUINT, EXPO, CIRC, BACK, ELASTIC, BOUNCE };
enum class Half { IN, OUT, IN_OUT };

// EaseValue finds the family and half from the enumerator's place; these keep the two lists in step.
static_assert(static_cast<int>(Ease::IN_OUT_BOUNCE) - static_cast<int>(Ease::IN_SINE) ==
              3 * static_cast<int>(Family::BOUNCE) - 1);
static_assert(static_cast<int>(Ease::IN_SINE) == static_cast<int>(Ease::LINEAR) + 1);

float Bounce(float t) {
  // Out-curve of a ball dropped from 1 that loses three quarters of its height at each bounce.
  constexpr float STRENGTH = 7.5625f;
  constexpr float SPAN = 2.75f;
  if (t < 1.0f / SPAN) return STRENGTH * t * t;
  if (t < 2.0f / SPAN) {
    t -= 1.5f / SPAN;
    return STRENGTH * t * t + 0.75f;
  }
  if (t < 2.5f / SPAN) {
    t -= 2.25f / SPAN;
    return STRENGTH * t * t + 0.9375f;
  }
  t -= 2.625f / SPAN;
  return STRENGTH * t * t + 0.984375f;
}

float Elastic(float t, float period) {
  // A quarter period of phase makes the ring end on a crest at t = 1.
  return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.0f - period / 4.0f) * 2.0f * PI / period);
}

// The in-curve of a family for t in (0, 1); `inOut` when it makes one half of an in-out curve.
float InCurve(Family family, float t, bool inOut) {
  switch (family) {
    case Family::LINEAR:
      return t;
    case Family::SINE:
      return 1.0f - std::cos(t * PI / 2.0f);
    case Family::QUAD:
      return t * t;
    case Family::CUBIC:
      return t * t * t;
    case Family::QUART:
      return t * t * t * t;
    case Family::QUINT:
      return t * t * t * t * t;
    case Family::EXPO:
      return std::exp2(10.0f * t - 10.0f);
    case Family::CIRC:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Family::BACK: {
      const float overshoot = inOut ? IN_OUT_BACK_OVERSHOOT : BACK_OVERSHOOT;
      return (overshoot + 1.0f) * t * t * t - overshoot * t * t;
    }
    case Family::ELASTIC:
      return Elastic(t, inOut ? IN_OUT_ELASTIC_PERIOD : ELASTIC_PERIOD);
    case Family::BOUNCE:
      return 1.0f - Bounce(1.0f - t);
  }
  return t;
}

float Shaped(Family family, Half half, float t) {
  switch (half) {
    case Half::IN:
      return InCurve(family, t, false);
    case Half::OUT:
      return 1.0f - InCurve(family, 1.0f - t, false);
    case Half::IN_OUT:
      return t < 0.5f ? InCurve(family, 2.0f * t, true) / 2.0f
                      : 1.0f - InCurve(family, 2.0f - 2.0f * t, true) / 2.0f;
  }
  return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (ease == Ease::LINEAR) return t;
  // After LINEAR the enumerators run in threes, in, out, in-out, family by family.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::IN_SINE);
  const auto family = static_cast<Family>(static_cast<int>(Family::SINE) + index / 3);
  const auto half = static_cast<Half>(index % 3);
  return Shaped(family, half, t);
}

}  // namespace engine
