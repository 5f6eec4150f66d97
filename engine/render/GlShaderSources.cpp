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

// A shadow is drawn in two passes over the same quads (GlRenderDevice::DrawShadows): the first keeps in the
// frame's alpha, which is 1 in an opaque frame, the least of one minus each shadow's strength, the second
// multiplies the colour by the alpha so kept and sets it back to 1. Every pixel is then darkened once, by
// the darkest shadow over it, however many overlap. The strength falls off smoothly from
// the middle (uv 0) to the outer edge (length 1), which rounds the corners as a blur does.
constexpr const char* SHADOW_FRAGMENT = R"(#version 330 core
uniform bool u_apply;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
  float shade = u_apply ? 0.0 : v_color.a * (1.0 - smoothstep(0.0, 1.0, length(v_uv)));
  fragColor = vec4(0.0, 0.0, 0.0, 1.0 - shade);
}
)";

// The burn front advances through the noise as _Progress falls: texels whose noise lies above the front are
// gone; just behind the front a thin rim glows ember-orange, hottest (yellow-orange) right at the edge;
// behind the rim the face is scorched brown, fading back to its own colour. The fractal noise bunches round
// 0.5, so it is spread over the whole range: the front then eats the face steadily over the whole dissolve
// instead of all at once in the middle of it. Scaling the front by (1 + REACH) lets _Progress = 1 leave every
// texel untouched and _Progress = 0 remove every one.
constexpr const char* DISSOLVE_FRAGMENT = R"(#version 330 core
uniform sampler2D u_texture;
uniform sampler2D u_mask;
uniform bool u_hasMask;
uniform float _Progress;
uniform float _NoiseOffset;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
const float GLOW = 0.045;
const float SCORCH = 0.17;
const float REACH = SCORCH + 0.02;
const float FRONT_SOFTNESS = 0.01;
const vec3 EMBER_DEEP = vec3(0.92, 0.30, 0.04);
const vec3 EMBER_HOT = vec3(1.0, 0.66, 0.22);
const vec3 CHAR = vec3(0.20, 0.09, 0.03);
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
  vec2 at = v_uv * vec2(4.0, 5.6) + vec2(_NoiseOffset, 0.618 * _NoiseOffset);
  float noise = u_hasMask ? texture(u_mask, v_uv).r : clamp((fractalNoise(at) - 0.5) * 2.6 + 0.5, 0.0, 1.0);
  float remaining = _Progress * (1.0 + REACH) - noise;
  if (remaining <= 0.0) discard;
  vec4 base = texture(u_texture, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a);
  float scorch = 1.0 - smoothstep(GLOW, SCORCH, remaining);
  vec3 scorched = mix(base.rgb, CHAR * base.a, scorch * scorch * 0.8);
  float heat = 1.0 - smoothstep(0.0, GLOW, remaining);
  vec3 ember = mix(EMBER_DEEP, EMBER_HOT, heat * heat) * base.a;
  vec4 burnt = vec4(mix(scorched, ember, smoothstep(0.0, 0.6, heat)), base.a);
  fragColor = burnt * smoothstep(0.0, FRONT_SOFTNESS, remaining);
}
)";

// A night sky drawn from the view direction alone: a dark gradient, a soft nebula and three layers of
// stars. Everything is hashed from fixed lattices around the viewer, never from the screen or the clock,
// so a slowly turning sky carries its stars smoothly instead of making them crawl or twinkle, and there is
// no longitude to wrap.
//
// Depth comes from the layers turning about slightly different axes: each turns the whole _Rotation about
// its own axis, leaned from the vertical towards or away from the table's line of sight, so across the view
// the nebula drifts slowest, the faint stars a little faster and the bright near ones fastest. A fraction
// of _Rotation would do the same but jump whenever the angle wraps at 360. The turns are linear, so they
// are made at the corners and interpolated, which keeps every sine out of the per-pixel work.
constexpr const char* SKY_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 a_position;
uniform mat4 u_viewProjection;
uniform float _Rotation;
out vec3 v_view;
out vec3 v_nebula;
out vec3 v_faint;
out vec3 v_middle;
out vec3 v_bright;
vec3 turned(vec3 d, float lean) {
  float angle = radians(_Rotation);
  vec3 axis = vec3(0.0, cos(radians(lean)), sin(radians(lean)));
  return d * cos(angle) + cross(axis, d) * sin(angle) + axis * (dot(axis, d) * (1.0 - cos(angle)));
}
void main() {
  vec4 far = inverse(u_viewProjection) * vec4(a_position.xy, 1.0, 1.0);
  v_view = far.xyz / far.w;
  v_nebula = turned(v_view, 36.0);
  v_faint = turned(v_view, -28.0);
  v_middle = turned(v_view, 17.0);
  v_bright = turned(v_view, 0.0);
  gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
)";

constexpr const char* SKY_FRAGMENT = R"(#version 330 core
uniform vec4 _ColorTop;
uniform vec4 _ColorBottom;
uniform vec4 _NebulaHaze;
uniform vec4 _NebulaCloud;
uniform vec4 _NebulaCore;
in vec3 v_view;
in vec3 v_nebula;
in vec3 v_faint;
in vec3 v_middle;
in vec3 v_bright;
out vec4 fragColor;

// Integer mixing: the same cell gives the same bits on every driver, at any distance from the origin.
uvec3 cellBits(ivec3 cell) {
  uvec3 v = uvec3(cell) * 1664525u + 1013904223u;
  v.x += v.y * v.z;
  v.y += v.z * v.x;
  v.z += v.x * v.y;
  v ^= v >> 16u;
  v.x += v.y * v.z;
  v.y += v.z * v.x;
  v.z += v.x * v.y;
  return v;
}

// Two cheap values per lattice point for the nebula: its density and its hue.
vec2 latticeValues(vec3 p) {
  vec3 q = fract(p * vec3(0.1031, 0.1030, 0.0973));
  q += dot(q, q.yzx + 33.33);
  return fract((q.xx + q.yz) * q.zy);
}

vec2 valueNoise(vec3 p) {
  vec3 i = floor(p);
  vec3 f = fract(p);
  vec3 s = f * f * (3.0 - 2.0 * f);
  vec2 x00 = mix(latticeValues(i), latticeValues(i + vec3(1, 0, 0)), s.x);
  vec2 x10 = mix(latticeValues(i + vec3(0, 1, 0)), latticeValues(i + vec3(1, 1, 0)), s.x);
  vec2 x01 = mix(latticeValues(i + vec3(0, 0, 1)), latticeValues(i + vec3(1, 0, 1)), s.x);
  vec2 x11 = mix(latticeValues(i + vec3(0, 1, 1)), latticeValues(i + vec3(1, 1, 1)), s.x);
  return mix(mix(x00, x10, s.y), mix(x01, x11, s.y), s.z);
}

float bump(float x) {
  float t = clamp(1.0 - x * x, 0.0, 1.0);
  return t * t;
}

// One layer of stars. The sphere of radius `cells` is cut into unit cells; a cell holds at most one star,
// kept only where its light stays inside the cell by `margin`, so a star is never cut off at a cell wall
// and no neighbour need be looked at. A star narrower than a pixel and a half is drawn that wide and dimmed
// to keep the light it gives a pixel: its light then stays the same wherever it falls between pixel
// centres, so it does not flicker as it drifts, and it looks alike on small and large screens.
vec3 starLayer(vec3 d, float pixel, float cells, float chance, float radius, float glow, float margin,
               float brightness) {
  ivec3 cell = ivec3(floor(d * cells));
  uvec3 bits = cellBits(cell);
  vec3 jitter = vec3(bits >> 16u) / 65536.0;
  vec3 extra = vec3(bits & 0xffffu) / 65536.0;
  vec3 star = normalize(vec3(cell) + jitter);
  vec3 inCell = star * cells - vec3(cell);
  bool kept = extra.x < chance && all(greaterThan(inCell, vec3(margin))) &&
              all(lessThan(inCell, vec3(1.0 - margin)));
  if (!kept) return vec3(0.0);
  float reach = margin / cells;
  float core = min(max(radius, 1.5 * pixel), reach);
  float size = max(radius, pixel);
  float dist = length(d - star);
  float light = (size * size) / (core * core) * bump(dist / core);
  if (glow > 0.0) light += 0.3 * bump(dist / min(glow, reach));
  float tone = brightness * (0.35 + 0.65 * extra.y * extra.y);
  vec3 tint = mix(vec3(0.72, 0.82, 1.0), vec3(1.0, 0.88, 0.76), extra.z);
  return tint * tone * light;
}

void main() {
  vec3 view = normalize(v_view);
  float pixel = 0.5 * (length(dFdx(view)) + length(dFdy(view)));

  vec4 base = mix(_ColorBottom, _ColorTop, smoothstep(-0.6, 0.6, view.y));
  vec3 color = base.rgb * base.a;

  vec3 nebula = normalize(v_nebula);
  // The coarse octave bends the finer ones, which pulls the blobs of plain noise out into wisps.
  vec2 coarse = valueNoise(nebula * 2.6);
  vec3 bent = nebula + vec3(coarse - 0.5, 0.0) * 0.35;
  vec2 cloud = 0.5 * coarse + 0.3 * valueNoise(bent * 5.9) + 0.2 * valueNoise(bent * 12.7);
  float density = smoothstep(0.32, 0.78, cloud.x);
  vec4 body = mix(_NebulaHaze, _NebulaCloud, smoothstep(0.3, 0.7, cloud.y));
  color += body.rgb * (body.a * density);
  color += _NebulaCore.rgb * (_NebulaCore.a * smoothstep(0.62, 0.86, cloud.x) * cloud.y);

  color += starLayer(normalize(v_faint), pixel, 150.0, 0.7, 2.5e-4, 0.0, 0.25, 0.5);
  color += starLayer(normalize(v_middle), pixel, 70.0, 0.5, 6.0e-4, 0.0, 0.2, 1.5);
  color += starLayer(normalize(v_bright), pixel, 20.0, 0.18, 1.3e-3, 9.0e-3, 0.2, 1.6);

  // A fixed sub-step of dither against banding in the dark gradient; tied to the screen, so it never moves.
  float dither = latticeValues(vec3(gl_FragCoord.xy, 0.0)).x - 0.5;
  fragColor = vec4(color + dither / 255.0, 1.0);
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
    case ShaderKind::SHADOW:
      return {WORLD_VERTEX, SHADOW_FRAGMENT};
  }
  return {WORLD_VERTEX, SPRITE_FRAGMENT};
}

}  // namespace engine
