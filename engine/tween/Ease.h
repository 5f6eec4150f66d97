#pragma once

namespace engine {

// The shape of a tween's progress over its duration. Every family has an in-curve (slow start); its out-curve
// is the in-curve turned end for end and its in-out curve is the in-curve on the first half followed by the
// out-curve on the second, so the three always join smoothly and are symmetric by construction.
enum class Ease {
  LINEAR,
  IN_SINE,
  OUT_SINE,
  IN_OUT_SINE,
  IN_QUAD,
  OUT_QUAD,
  IN_OUT_QUAD,
  IN_CUBIC,
  OUT_CUBIC,
  IN_OUT_CUBIC,
  IN_QUART,
  OUT_QUART,
  IN_OUT_QUART,
  IN_QUINT,
  OUT_QUINT,
  IN_OUT_QUINT,
  IN_EXPO,
  OUT_EXPO,
  IN_OUT_EXPO,
  IN_CIRC,
  OUT_CIRC,
  IN_OUT_CIRC,
  IN_BACK,
  OUT_BACK,
  IN_OUT_BACK,
  IN_ELASTIC,
  OUT_ELASTIC,
  IN_OUT_ELASTIC,
  IN_BOUNCE,
  OUT_BOUNCE,
  IN_OUT_BOUNCE,
};

// The ease a tween gets unless it is given another.
constexpr Ease DEFAULT_EASE = Ease::OUT_QUAD;

// The eased progress for a linear progress t. t is clamped to [0, 1] and the ends are exact: 0 gives 0 and
// 1 gives 1, so a tween lands on its end value to the bit. Back and elastic curves leave [0, 1] in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
