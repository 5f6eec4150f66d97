#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Stacks the active direct children of its object from the top down, each at its own height, with a gap
// between them, so that a list grows by adding rows and a hidden row leaves no hole. Children are
// stretched across the group's width inside the padding. With fitting on, the group's own height follows
// its content, which is what a scroll view's content wants.
class VerticalLayoutGroup : public Component {
 public:
  struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
  };

  void SetPadding(const Padding& padding) { padding_ = padding; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  // The group's height becomes the children's, padding and gaps included; its anchors must then share
  // one height, as a list's do.
  void SetFitHeightToContent(bool fit) { fitHeight_ = fit; }

  // Places the children now; it also happens every frame, as rows come and go.
  void Arrange();
  // The height the children take, padding and gaps included.
  float ContentHeight() const;

 protected:
  void OnFrame() override { Arrange(); }

 private:
  Padding padding_;
  float spacing_ = 0.0f;
  bool fitHeight_ = false;
};

}  // namespace engine::ui
