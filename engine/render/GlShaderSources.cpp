#include "engine/render/GlShaderSources.h"

namespace engine {

namespace {

constexpr const char* WORLD_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

constexpr const char* SPRITE_FRAGMENT = R"(#version 330 core
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
  fragColor = texture(u_texture, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a);
}
)";

constexpr const char* ADDITIVE_FRAGMENT = R"(#version 330 core
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
  vec4 light = texture(u_texture, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a);
  fragColor = vec4(light.rgb, 0.0);
}
)";

// The burn front advances through the noise as _Progress falls: texels whose noise lies above the front are
// gone, those just below it glow from yellow-white to deep orange, the rest keep their colour. Scaling the
// front by (1 + EDGE) lets _Progress = 1 leave every texel untouched and _Progress = 0 remove every one.
constexpr const char* DISSOLVE_FRAGMENT = R"(#version 330 core
uniform sampler2D u_texture;
uniform sampler2D u_mask;
uniform bool u_hasMask;
uniform float _Progress;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
const float EDGE = 0.12;
const float FRONT_SOFTNESS = 0.015;
float hash(vec2 p) {
  p = fract(p * vec2(123.34, 456.21));
  p += dot(p, p + 45.32);
  return fract(p.x * p.y);
}
float valueNoise(vec2 p) {
  vec2 cell = floor(p);
  vec2 f = fract(p);
  vec2 s = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(cell), hash(cell + vec2(1.0, 0.0)), s.x),
             mix(hash(cell + vec2(0.0, 1.0)), hash(cell + vec2(1.0, 1.0)), s.x), s.y);
}
float fractalNoise(vec2 p) {
  float sum = 0.0;
  float amplitude = 0.5;
  for (int octave = 0; octave < 4; ++octave) {
    sum += amplitude * valueNoise(p);
    p *= 2.0;
    amplitude *= 0.5;
  }
  return sum / 0.9375;
}
void main() {
  float noise = u_hasMask ? texture(u_mask, v_uv).r : fractalNoise(v_uv * 6.0);
  float remaining = _Progress * (1.0 + EDGE) - noise;
  if (remaining <= 0.0) discard;
  vec4 base = texture(u_texture, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a);
  float burn = 1.0 - smoothstep(0.0, EDGE, remaining);
  vec3 glow = mix(vec3(1.0, 0.9, 0.45), vec3(0.95, 0.3, 0.02), burn);
  vec4 burnt = vec4(mix(base.rgb, glow * base.a, burn), base.a);
  fragColor = burnt * smoothstep(0.0, FRONT_SOFTNESS, remaining);
}
)";

// The backdrop lies at infinity: each pixel looks up the direction it sees, turned about the vertical axis
// by _Rotation, in an equirectangular image (u around the horizon, v = 0 straight up), tinted by a gradient
// from _ColorBottom below to _ColorTop above.
constexpr const char* SKY_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 a_position;
uniform mat4 u_viewProjection;
out vec3 v_direction;
void main() {
  vec4 far = inverse(u_viewProjection) * vec4(a_position.xy, 1.0, 1.0);
  v_direction = far.xyz / far.w;
  gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
)";

constexpr const char* SKY_FRAGMENT = R"(#version 330 core
uniform sampler2D u_texture;
uniform float _Rotation;
uniform vec4 _ColorTop;
uniform vec4 _ColorBottom;
in vec3 v_direction;
out vec4 fragColor;
const float PI = 3.14159265358979;
void main() {
  vec3 d = normalize(v_direction);
  float turn = radians(_Rotation);
  d = vec3(cos(turn) * d.x + sin(turn) * d.z, d.y, -sin(turn) * d.x + cos(turn) * d.z);
  vec2 uv = vec2(atan(d.x, d.z) / (2.0 * PI) + 0.5, 0.5 - asin(clamp(d.y, -1.0, 1.0)) / PI);
  // The longitude jumps from 1 to 0 behind the viewer; the finest level keeps that jump from showing.
  vec4 image = textureLod(u_texture, uv, 0.0);
  vec4 tint = mix(_ColorBottom, _ColorTop, d.y * 0.5 + 0.5);
  fragColor = image * vec4(tint.rgb * tint.a, tint.a);
}
)";

}  // namespace

GlShaderSource ShaderSourceFor(ShaderKind shader) {
  switch (shader) {
    case ShaderKind::SPRITE:
      return {WORLD_VERTEX, SPRITE_FRAGMENT};
    case ShaderKind::ADDITIVE:
      return {WORLD_VERTEX, ADDITIVE_FRAGMENT};
    case ShaderKind::DISSOLVE:
      return {WORLD_VERTEX, DISSOLVE_FRAGMENT};
    case ShaderKind::SKY:
      return {SKY_VERTEX, SKY_FRAGMENT};
  }
  return {WORLD_VERTEX, SPRITE_FRAGMENT};
}

}  // namespace engine
