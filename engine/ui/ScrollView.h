#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/input/WheelWatch.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/IDragReceiver.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A vertical list that the finger drags up and down. The object with the scroll view is the viewport:
// its rectangle shows a window onto the content, a child rectangle taller than it, and cuts everything
// outside away (a mask is added to it at creation). The content stops at its ends: its top never comes
// below the viewport's top, nor its bottom above the viewport's bottom. Buttons in the content still
// click; a drag that starts on one scrolls instead. On the desktop the mouse wheel scrolls it too, while
// it is shown.
class ScrollView : public Component, public IDragReceiver {
 public:
  // How far one notch of the wheel moves the content, in the viewport's units.
  static constexpr float WHEEL_STEP = 120.0f;

  // A direct child of the scroll view's object.
  void SetContent(RectTransform* content);
  RectTransform* Content() const { return content_.Get(); }

  // How far the content can move, in the viewport's units; 0 when it fits.
  float ScrollRange() const;
  // How far the content has moved up from showing its top.
  float ScrollOffset() const;
  void SetScrollOffset(float offset);
  // 1 shows the top of the content, 0 its bottom.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);

  void OnDragBegan(const PointerEvent& event) override;
  void OnDragMoved(const PointerEvent& event) override;
  void OnDragEnded(const PointerEvent& event) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override { wheel_ = std::make_unique<WheelWatch>(); }
  void OnDisabled() override { wheel_.reset(); }
  // The content may grow or shrink at any time; it is held inside its limits every frame.
  void OnFrame() override;

 private:
  ComponentRef<RectTransform> content_;
  std::unique_ptr<WheelWatch> wheel_;
};

}  // namespace engine::ui
