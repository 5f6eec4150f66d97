#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/IDragReceiver.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A vertical list that the finger drags up and down. The object with the scroll view is the viewport:
// its rectangle shows a window onto the content, a child rectangle taller than it, and cuts everything
// outside away (a mask is added to it at creation). The content stops at its ends: its top never comes
// below the viewport's top, nor its bottom above the viewport's bottom. Buttons in the content still
// click; a drag that starts on one scrolls instead.
class ScrollView : public Component, public IDragReceiver {
 public:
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
  // The content may grow or shrink at any time; it is held inside its limits every frame.
  void OnFrame() override { SetScrollOffset(ScrollOffset()); }

 private:
  ComponentRef<RectTransform> content_;
};

}  // namespace engine::ui
