#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/input/WheelWatch.h"
#include "engine/ui/IClickReceiver.h"
#include "engine/ui/IDragReceiver.h"
#include "engine/web/WebPage.h"

namespace engine {
class Input;
class SceneObject;
}  // namespace engine

namespace engine::ui {
class Image;
}

namespace engine::web {

// A local page shown in its object's rectangle and scrolled by dragging, the mouse wheel and the keys
// (arrows, Page Up and Page Down, Home and End); links to anchors of the page scroll to them. A page let go
// while the finger still moves glides on and slows to a stop. The page is
// laid out at the rectangle's width in screen pixels, so that its text is drawn one texel per pixel, and
// drawn in bands as they come into view: scrolling moves pictures already made.
class WebPageView : public Component, public ui::IDragReceiver, public ui::IClickReceiver {
 public:
  static constexpr int BAND_PIXELS = 512;
  static constexpr float DEFAULT_BODY_SIZE = 40.0f;
  static constexpr float LANDSCAPE_TYPE_SHARE = 0.8f;
  // A glide loses this share of its speed each second, and ends below the slowest speed.
  static constexpr float GLIDE_DECAY_PER_SECOND = 3.5f;
  static constexpr float SLOWEST_GLIDE = 40.0f;
  // A finger that held still this long before lifting throws nothing.
  static constexpr double STILL_BEFORE_LIFT = 0.1;

  // A resource path with its extension; false when it cannot be read (the view then shows no page).
  bool Open(std::string_view resourcePath);
  // What Open was last given, read or not.
  const std::string& PagePath() const { return pagePath_; }
  WebPage& Page() { return page_; }
  // The body text's size in reference pixels on a phone; a page's own sizes are in em of it.
  void SetBodyFontSize(float referencePixels) { bodySize_ = referencePixels; }
  float BodyFontSize() const { return bodySize_; }

  // In page pixels: how far the page has moved up from showing its top, and how far it can.
  int ScrollOffset() const { return offset_; }
  int ScrollRange() const;
  void ScrollTo(int offset);
  void ScrollBy(int pixels) { ScrollTo(offset_ + pixels); }
  // False when the page has no element with that id.
  bool JumpTo(const std::string& anchorId);
  // How far one arrow key or one wheel notch moves the page.
  int LineStep() const;
  glm::ivec2 ViewportPixels() const;

  // Lays the page out for the rectangle as it is now and shows the bands in view. Runs every frame.
  void Refresh();
  // The bands made and shown at present, by index from the top of the page.
  int ShownBandCount() const { return static_cast<int>(bands_.size()); }

  // Page pixels per second the page is gliding at, positive towards its end; 0 at rest.
  float GlideSpeed() const { return glideSpeed_; }
  // A glide moves the page on its own: the loop must keep drawing until it stops.
  FrameDemand NeedsFrame() const override;

  void OnDragBegan(const ui::PointerEvent& event) override;
  void OnDragMoved(const ui::PointerEvent& event) override;
  void OnDragEnded(const ui::PointerEvent& event) override;
  void OnClicked(const ui::PointerEvent& event) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  struct Band {
    SceneObject* object = nullptr;
    ui::Image* image = nullptr;
  };

  float CanvasScale() const;
  int BasePixels() const;
  void ReadKeys(const Input& input);
  void Glide();
  void ShowBands();
  void DropBands();

  WebPage page_;
  std::string pagePath_;
  std::unique_ptr<WheelWatch> wheel_;
  std::map<int, Band> bands_;
  float bodySize_ = DEFAULT_BODY_SIZE;
  int offset_ = 0;
  bool dragging_ = false;
  float glideSpeed_ = 0.0f;
  // The part of a pixel a glide has moved but not yet shown.
  float glideCarry_ = 0.0f;
  double lastMoveAt_ = 0.0;
  // What the bands were drawn for: a new layout makes them again.
  glm::ivec2 bandLayout_{0};
  int bandBasePixels_ = 0;
};

}  // namespace engine::web
