#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class Material;
class SpriteRenderer;

// A soft shadow under the sprites of its object, in their plane. It is drawn first in their sorting layer, so
// it falls on everything of the layers below and on nothing of its own; the shadows of a layer make one
// batch, and where they overlap the darkest wins rather than their sum, so a stack or a fan of sprites
// shades what lies under it no darker than one of them does.
// It is seen while one of its casters would be seen from one side or the other: it takes the alpha of the
// most opaque one and thins out as a caster dissolves.
class SpriteShadow : public Component, public WorldDrawable {
 public:
  // What the record of the frame calls a shadow.
  static constexpr const char* SPRITE_NAME = "Shadow";

  // In world units.
  struct Look {
    // Of the shadow's middle from the casters', along the world's x and y.
    glm::vec2 offset{0.0f};
    // How far outside the casters' rectangle the shadow is half as dark as in its middle.
    float spread = 0.0f;
    // How wide its edge fades out, centred where it is half as dark.
    float softness = 0.1f;
    // In its middle, under a wholly opaque caster.
    float opacity = 0.3f;

    bool operator==(const Look&) const = default;
  };

  // The renderers whose shadow this is, on the object or its children; the first one's sorting layer is the
  // shadow's.
  void SetCasters(std::vector<const SpriteRenderer*> casters);
  // The casters' rectangle, centred on the object, in its local units.
  void SetSize(glm::vec2 size) { size_ = size; }
  // Casters that let no light through hide the middle of their shadow whenever it lies wholly under them:
  // that part is then not drawn at all.
  void SetOpaqueCasters(bool opaque) { opaqueCasters_ = opaque; }
  void SetLooks(const Look& resting, const Look& lifted);
  // 0 rests, 1 is lifted; the look in between is mixed from the two.
  float Lift() const { return lift_; }
  void SetLift(float lift);
  Look CurrentLook() const;

  const std::string& SortingLayerName() const override;
  int SortingOrder() const override { return std::numeric_limits<int>::min(); }
  glm::vec3 SortingPosition() const override;
  void Submit(const Camera& camera, SpriteSubmission& submission) const override;

 protected:
  void OnEnabled() override { RegisterForDrawing(); }
  void OnDisabled() override { UnregisterFromDrawing(); }

 private:
  struct Caster {
    const SpriteRenderer* renderer;
    std::weak_ptr<const void> life;
  };

  // How strongly the casters stand in the light: the alpha of the most visible one, 0 when none is seen.
  float CastersOpacity() const;
  const SpriteRenderer* FirstCaster() const;

  std::vector<Caster> casters_;
  glm::vec2 size_{1.0f};
  bool opaqueCasters_ = false;
  Look resting_;
  Look lifted_;
  float lift_ = 0.0f;
};

}  // namespace engine
