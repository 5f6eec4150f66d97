#pragma once

#include <functional>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/RenderDevice.h"
#include "engine/ui/Control.h"
#include "engine/ui/IClickReceiver.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace game {

// A sliding on/off switch: a click flips it. The knob rests inside the track's left end when off and its
// right end when on; its two places are worked out at creation from where the scene put it. The track's
// picture tells the state too. Lives on the object of the track's image.
class CustomToggle : public engine::ui::Control, public engine::ui::IClickReceiver {
 public:
  static constexpr float SLIDE_SECONDS = 0.12f;

  // `toggle` is the knob, a child of the track; its anchors are a single point.
  explicit CustomToggle(engine::ui::RectTransform& toggle);

  // Set in the scene. The colours tint the track's picture; white leaves it as drawn.
  std::shared_ptr<engine::Sprite> backgroundStateEnabled;
  std::shared_ptr<engine::Sprite> backgroundStateDisabled;
  engine::Color backgroundColorEnabled;
  engine::Color backgroundColorDisabled;
  // Its first value comes from the scene too.
  bool currentState = false;

  // On or off. It hides Component::Enabled, which tells whether the component itself runs.
  bool Enabled() const { return currentState; }
  // Shows the state at once and tells the listener, as a restored value wants.
  void UpdateToggle(bool enabled);
  // Tells the listener the state without changing it.
  void OnToggleUpdate();
  void SetToggleUpdateListener(std::function<void(bool)> action) { updateListener = std::move(action); }

  // The player's flip: the state and the listener change at once and the knob slides over.
  void OnClicked(const engine::ui::PointerEvent& event) override;

  glm::vec2 EnabledAnchorMinMax() const { return enabledAnchorMinMax; }
  glm::vec2 DisabledAnchorMinMax() const { return disabledAnchorMinMax; }
  glm::vec3 EnabledAnchoredPosition() const { return enabledAnchoredPosition; }
  glm::vec3 DisabledAnchoredPosition() const { return disabledAnchoredPosition; }

 protected:
  // Throws std::logic_error when the object has no image for the track.
  void OnCreated() override;

 private:
  void Show(bool enabled, bool sliding);

  engine::ui::RectTransform& toggle;
  engine::ui::Image* background = nullptr;
  glm::vec2 enabledAnchorMinMax{1.0f, 0.5f};
  glm::vec2 disabledAnchorMinMax{0.0f, 0.5f};
  glm::vec3 enabledAnchoredPosition{0.0f};
  glm::vec3 disabledAnchoredPosition{0.0f};
  std::function<void(bool)> updateListener;
};

}  // namespace game
