#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Makes its object as tall as a content rectangle below it plus the room around that content, but never
// taller than its parent less a margin at the top and bottom: a panel over a short list hugs it, over a
// long one it stops at the screen's edges and the list scrolls. The object's anchors must share one
// height, as a centred panel's do.
class HeightFollowsContent : public Component {
 public:
  HeightFollowsContent(RectTransform& content, float around, float margin)
      : content_(&content), around_(around), margin_(margin) {}

  // Takes up the content's and the parent's present heights at once.
  void Refresh();

 protected:
  void OnEnabled() override { Refresh(); }
  void OnFrame() override { Refresh(); }

 private:
  ComponentRef<RectTransform> content_;
  float around_;
  float margin_;
};

}  // namespace engine::ui
