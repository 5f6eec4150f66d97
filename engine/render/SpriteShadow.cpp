/*
 * Builds a soft black shadow of up to nine quads in the plane of its object. Submit multiplies the
 * opacity of the current look, mixed from the resting and lifted ones, by how visible the casters
 * are, and hands the quads to the submission. Casters are raw pointers kept beside a weak life
 * token, which is tested before the pointer is followed.
 */
#include "engine/render/SpriteShadow.h"

#include <algorithm>
#include <array>

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
// A narrower edge than this would alias where the shadow shows beside its caster.
constexpr float LEAST_SOFTNESS = 1e-3f;

const Material& ShadowMaterial() {
  static const Material material(ShaderKind::SHADOW);
  return material;
}

const std::string& NoLayer() {
  // SortingLayerName returns a reference, so the fallback name must outlive the call.
  static const std::string name = SortingLayers::DEFAULT_LAYER;
  return name;
}

SpriteShadow::Look Mix(const SpriteShadow::Look& from, const SpriteShadow::Look& to, float t) {
  return {glm::mix(from.offset, to.offset, t), glm::mix(from.spread, to.spread, t),
          glm::mix(from.softness, to.softness, t), glm::mix(from.opacity, to.opacity, t)};
}
}  // namespace

void SpriteShadow::SetCasters(std::vector<const SpriteRenderer*> casters) {
  casters_.clear();
  for (const SpriteRenderer* caster : casters) {
    if (caster != nullptr) casters_.push_back({caster, caster->Object().LifeToken()});
  }
}

void SpriteShadow::SetLooks(const Look& resting, const Look& lifted) {
  resting_ = resting;
  lifted_ = lifted;
}

// Clamped so that Mix stays between the two looks and never runs past either.
void SpriteShadow::SetLift(float lift) { lift_ = std::clamp(lift, 0.0f, 1.0f); }

SpriteShadow::Look SpriteShadow::CurrentLook() const { return Mix(resting_, lifted_, lift_); }

// Looks at the front entry alone: once that caster is gone the shadow falls back to NoLayer, even
// while later ones live.
const SpriteRenderer* SpriteShadow::FirstCaster() const {
  if (casters_.empty() || casters_.front().life.expired()) return nullptr;
  return casters_.front().renderer;
}

const std::string& SpriteShadow::SortingLayerName() const {
  const SpriteRenderer* first = FirstCaster();
  return first != nullptr ? first->SortingLayerName() : NoLayer();
}

glm::vec3 SpriteShadow::SortingPosition() const { return GetTransform().Position(); }

// Takes the greatest, not the sum: a caster at alpha 1 with dissolve progress 0.25 counts 0.25,
// and beside one at alpha 0.5 the result is 0.5. With no caster left it is 0 and Submit draws
// nothing.
float SpriteShadow::CastersOpacity() const {
  float most = 0.0f;
  for (const Caster& caster : casters_) {
    if (caster.life.expired()) continue;
    const SpriteRenderer& renderer = *caster.renderer;
    if (!renderer.IsActiveAndEnabled() || renderer.GetSprite() == nullptr) continue;
    float opacity = std::clamp(renderer.Alpha(), 0.0f, 1.0f);
    const Material& material = renderer.GetMaterial();
    if (material.Shader() == ShaderKind::DISSOLVE) {
      opacity *= std::clamp(material.GetFloat(shader_property::PROGRESS), 0.0f, 1.0f);
    }
    most = std::max(most, opacity);
  }
  return most;
}

void SpriteShadow::Submit(const Camera&, SpriteSubmission& submission) const {
  const float castersOpacity = CastersOpacity();
  const Look look = CurrentLook();
  const float opacity = look.opacity * castersOpacity;
  if (opacity <= 0.0f) return;

  // A grid of three by three pieces: the middle one wholly dark, the edges and corners fading out across
  // `softness`, their uv running from 0 on the inner lines to 1 on the outer ones.
  const float softness = std::max(look.softness, LEAST_SOFTNESS);
  // The fade straddles the half-dark line: size 2, spread 0.1 and softness 0.2 give inner 1.0 and
  // outer 1.2, half dark at 1.1. The clamp keeps the inner lines from crossing when the fade is
  // wider than the shadow.
  const glm::vec2 inner = glm::max(size_ * 0.5f + look.spread - softness * 0.5f, glm::vec2(0.0f));
  const glm::vec2 outer = inner + softness;
  const std::array<float, 4> xs{-outer.x, -inner.x, inner.x, outer.x};
  const std::array<float, 4> ys{-outer.y, -inner.y, inner.y, outer.y};
  constexpr std::array<float, 4> FADE{1.0f, 0.0f, 0.0f, 1.0f};

  const glm::mat4 toWorld = GetTransform().LocalToWorld();
  const glm::vec3 offset(look.offset, 0.0f);
  std::array<std::array<glm::vec3, 4>, 4> points;
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = 0; j < 4; ++j) {
      // The offset is added after the transform, so turning or scaling the object leaves it
      // unchanged.
      points[i][j] = glm::vec3(toWorld * glm::vec4(xs[i], ys[j], 0.0f, 1.0f)) + offset;
    }
  }

  // The middle lies under opaque casters when the offset, seen in their plane, keeps it within their edges.
  const bool middleHidden =
      opaqueCasters_ && castersOpacity >= 1.0f &&
      glm::all(glm::lessThanEqual(glm::abs(glm::vec2(glm::inverse(glm::mat3(toWorld)) * offset)) + inner,
                                  size_ * 0.5f));

  const Color color{0.0f, 0.0f, 0.0f, opacity};
  std::array<SpriteQuad, 9> pieces;
  std::size_t count = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      // A faded caster would show the gap, hence the test for full opacity. With half size 1 and
      // inner 0.9, a local offset of 0.05 hides the middle and 0.2 does not.
      if (i == 1 && j == 1 && middleHidden) continue;
      // The uv follows SpriteQuad's left, top, right, bottom: the bottom-left piece gets {1, 0, 0,
      // 1}, the middle 0 throughout.
      pieces[count++] = {{points[i][j], points[i + 1][j], points[i + 1][j + 1], points[i][j + 1]},
                         {FADE[i], FADE[j + 1], FADE[i + 1], FADE[j]},
                         color};
    }
  }
  const SpriteQuad outline{{points[0][0], points[3][0], points[3][3], points[0][3]}, {0, 0, 1, 1}, color};
  const SpriteLook shadowLook{&ShadowMaterial(), nullptr, Object().Name(), SPRITE_NAME, false};
  submission.AddPieces(shadowLook, outline, std::span<const SpriteQuad>(pieces.data(), count));
}

}  // namespace engine
