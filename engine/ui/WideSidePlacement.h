#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

// On a parent wider than a given shape, moves its object against the parent's left or right edge,
// centred in height, and lets it take at most a share of the parent's width; on a taller parent it keeps
// the place and the shares of its ShrinkToFit it was built with. A panel laid out for a phone then leaves the
// middle of a wide screen free for what is shown behind it. The scale itself is left to a ShrinkToFit on the
// same object.
class WideSidePlacement : public Component {
 public:
  enum class Side { LEFT, RIGHT };
  struct Wide {
    float minAspect = 4.0f / 3.0f;  // the parent's width over its height from which it counts as wide
    Side side = Side::LEFT;
    float margin = 0.0f;       // between the object and the parent's edge, in the parent's units
    float widthShare = 0.5f;   // of the parent's width, the most the object may take
    float heightShare = 0.9f;  // of the parent's height, the same
  };

  explicit WideSidePlacement(Wide wide) : wide_(wide) {}

  bool IsWide() const { return wideNow_; }
  // Takes up the parent's present shape at once.
  void Refresh();

 protected:
  void OnEnabled() override { Refresh(); }
  void OnFrame() override { Refresh(); }

 private:
  struct Place {
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 position;
    glm::vec2 sizeDelta;
  };
  void Apply(const Place& place);

  Wide wide_;
  std::optional<Place> tall_;
  glm::vec2 tallSize_{0.0f};
  float tallHeightShare_ = 1.0f;
  std::optional<bool> applied_;
  bool wideNow_ = false;
};

}  // namespace engine::ui
