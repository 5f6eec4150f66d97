#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Rect.h"
#include "engine/ui/VisualMesh.h"

namespace engine::ui {

class RectTransform;

// Something a canvas draws inside its object's rectangle: an image or a text. Visuals are what touches
// land on: a raycast target catches the touches inside its rectangle, so that whatever lies beneath
// (other controls, the table) never sees them.
class Visual : public Component {
 public:
  // Straight colour; its alpha fades the visual.
  Color GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  // A second colour that multiplies the first, owned by the control that shows its state through this
  // visual (pressed, greyed out), so that the control never overwrites the colour the game chose.
  Color Tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }

  bool IsRaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  RectTransform& GetRectTransform() const;

  // The quads to draw this frame; `groupAlpha` is what the canvas groups above leave of the alpha.
  // Empty when there is nothing to see.
  virtual VisualMesh BuildMesh(RenderDevice& device, float groupAlpha) = 0;
  virtual bool HitTest(glm::vec2 screenPoint) const;

 protected:
  Color DrawColor(float groupAlpha) const;
  // A rectangle in the object's own units, carried to the screen.
  UiQuad ToScreen(const Rect& local, glm::vec4 uvRect, const Color& color) const;

 private:
  Color color_;
  Color tint_;
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
