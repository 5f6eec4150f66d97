/*
 * Scrolls a laid-out page by a whole-pixel offset and keeps textures only for the 512-pixel bands
 * in view. Drags, wheel, keys, anchor jumps and the glide all change offset_ through ScrollTo,
 * which clamps it. Each frame OnFrame takes input, advances the glide and calls Refresh, which
 * lays the page out again if the view or type size changed; ShowBands then makes, moves and
 * destroys bands to match the offset. Page coordinates run down from the page's top, while screen
 * coordinates run up.
 */
#include "engine/web/WebPageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"

namespace engine::web {

void WebPageView::OnCreated() {
  // Bands reach past the view's top and bottom edges, so the rectangle has to clip them.
  if (Get<ui::RectClip>() == nullptr) Object().AddComponent<ui::RectClip>();
  // Touches anywhere on the page land here: the bands themselves are pictures only.
  if (Get<ui::Image>() == nullptr) Object().AddComponent<ui::Image>();
}

void WebPageView::OnEnabled() { wheel_ = std::make_unique<WheelWatch>(); }

void WebPageView::OnDisabled() { wheel_.reset(); }

bool WebPageView::Open(std::string_view resourcePath) {
  pagePath_ = std::string(resourcePath);
  const bool opened = page_.Load(resourcePath);
  page_.SetAnchorListener([this](const std::string& id) { JumpTo(id); });
  DropBands();
  // ViewportPixels is at least 1 by 1, so a zero layout never matches it and the next Refresh must
  // lay out the new page.
  bandLayout_ = glm::ivec2(0);
  bandBasePixels_ = 0;
  offset_ = 0;
  return opened;
}

float WebPageView::CanvasScale() const {
  const ui::Canvas* canvas = ui::Canvas::Of(Object());
  return canvas != nullptr ? canvas->Scale() : 1.0f;
}

int WebPageView::BasePixels() const {
  // The body size is a phone's; a larger screen gives the page more room rather than larger letters, and
  // a landscape window, which shows few lines at that size, a slightly smaller type.
  const glm::ivec2 viewport = ViewportPixels();
  const float landscape = viewport.x > viewport.y ? LANDSCAPE_TYPE_SHARE : 1.0f;
  // With the default body size of 40, a canvas scale of 0.5 gives 20 in portrait and 16 in
  // landscape; a scale of 2 counts as 1 and gives 40 in portrait.
  return std::max(1, static_cast<int>(std::lround(bodySize_ * std::min(CanvasScale(), 1.0f) * landscape)));
}

glm::ivec2 WebPageView::ViewportPixels() const {
  const glm::vec2 size = ui::RectTransform::Of(Object()).Size() * CanvasScale();
  return glm::max(glm::ivec2(glm::round(size)), glm::ivec2(1));
}

int WebPageView::ScrollRange() const { return std::max(0, page_.Height() - ViewportPixels().y); }

// ScrollRange is never negative, so the clamp's bounds stay in order and a page shorter than the
// view rests at 0.
void WebPageView::ScrollTo(int offset) { offset_ = std::clamp(offset, 0, ScrollRange()); }

bool WebPageView::JumpTo(const std::string& anchorId) {
  const std::optional<int> top = page_.AnchorTop(anchorId);
  if (!top) return false;
  glideSpeed_ = 0.0f;
  ScrollTo(*top);
  return true;
}

int WebPageView::LineStep() const { return std::max(1, BasePixels() * 5 / 2); }

void WebPageView::OnDragBegan(const ui::PointerEvent& /*event*/) {
  dragging_ = true;
  glideSpeed_ = 0.0f;
  glideCarry_ = 0.0f;
}

void WebPageView::OnDragMoved(const ui::PointerEvent& event) {
  // The finger carries the page: moving up shows what lies below.
  ScrollBy(static_cast<int>(std::lround(event.delta.y)));
  // The speed the page would keep if let go now, smoothed over the last few moves.
  const float seconds = Time::UnscaledDeltaTime();
  // Half old speed, half new: from rest, two moves of 10 pixels in 0.02 s (500 per second) give
  // 250, then 375. A frame of no length is left out, as it would divide by zero.
  if (seconds > 0.0f) glideSpeed_ = 0.5f * glideSpeed_ + 0.5f * event.delta.y / seconds;
  lastMoveAt_ = Time::UnscaledSinceStart();
}

void WebPageView::OnDragEnded(const ui::PointerEvent& /*event*/) {
  dragging_ = false;
  // Only moves update the speed, so a finger that rests before lifting would otherwise leave an
  // old one behind.
  if (Time::UnscaledSinceStart() - lastMoveAt_ > STILL_BEFORE_LIFT) glideSpeed_ = 0.0f;
}

void WebPageView::Glide() {
  if (dragging_ || glideSpeed_ == 0.0f) return;
  const float seconds = Time::UnscaledDeltaTime();
  // The offset is whole pixels, so the fraction waits for later frames: 1.5 pixels a frame moves
  // 1, then 2. The cast cuts towards zero, so this works in both directions.
  glideCarry_ += glideSpeed_ * seconds;
  const int step = static_cast<int>(glideCarry_);
  glideCarry_ -= static_cast<float>(step);
  // Kept to notice the page's end. A step of 0 must not count as the end, since a slow glide can
  // take more than one frame per pixel.
  const int before = offset_;
  ScrollBy(step);
  // Exponential decay slows the glide alike at any frame rate; about 3% of the speed is left after
  // one second.
  glideSpeed_ *= std::exp(-GLIDE_DECAY_PER_SECOND * seconds);
  // An end of the page stops it, as does slowing below what the eye follows.
  if ((step != 0 && offset_ == before) || std::abs(glideSpeed_) < SLOWEST_GLIDE) glideSpeed_ = 0.0f;
}

FrameDemand WebPageView::NeedsFrame() const {
  return !dragging_ && glideSpeed_ != 0.0f ? FrameDemand::Now() : FrameDemand::None();
}

void WebPageView::OnClicked(const ui::PointerEvent& event) {
  const ui::Rect screen = ui::RectTransform::Of(Object()).ScreenRect();
  // Flips y and adds the scroll: with the view's top at 1000, a click at 900.5 and an offset of
  // 300 give 99 + 300 = 399.
  const glm::ivec2 point(static_cast<int>(std::floor(event.position.x - screen.min.x)),
                         static_cast<int>(std::floor(screen.Max().y - event.position.y)) + offset_);
  page_.Tap(point);
}

void WebPageView::ReadKeys(const Input& input) {
  const int line = LineStep();
  // A page step leaves one line of overlap, 950 for a view of 1000 and a line of 50, but never
  // falls below a line in a very low view.
  const int page = std::max(line, ViewportPixels().y - line);
  for (SDL_Keycode key : {SDLK_DOWN, SDLK_UP, SDLK_PAGEDOWN, SDLK_PAGEUP, SDLK_HOME, SDLK_END}) {
    if (input.KeyDown(key)) glideSpeed_ = 0.0f;
  }
  if (input.KeyDownOrRepeat(SDLK_DOWN)) ScrollBy(line);
  if (input.KeyDownOrRepeat(SDLK_UP)) ScrollBy(-line);
  if (input.KeyDownOrRepeat(SDLK_PAGEDOWN)) ScrollBy(page);
  if (input.KeyDownOrRepeat(SDLK_PAGEUP)) ScrollBy(-page);
  if (input.KeyDown(SDLK_HOME)) ScrollTo(0);
  if (input.KeyDown(SDLK_END)) ScrollTo(ScrollRange());
}

void WebPageView::OnFrame() {
  if (Input::HasCurrent()) ReadKeys(Input::Current());
  if (wheel_ != nullptr) {
    const float steps = wheel_->TakeSteps();
    if (steps != 0.0f) {
      glideSpeed_ = 0.0f;
      // Positive wheel steps lead back towards the top, hence the minus sign.
      ScrollBy(-static_cast<int>(std::lround(steps * static_cast<float>(LineStep()))));
    }
  }
  Glide();
  Refresh();
}

void WebPageView::Refresh() {
  const glm::ivec2 viewport = ViewportPixels();
  const int base = BasePixels();
  if (viewport != bandLayout_ || base != bandBasePixels_) {
    // A new width moves every line: the reader keeps the same share of the page above the view.
    const int oldRange = std::max(0, page_.Height() - bandLayout_.y);
    const bool hadLayout = bandLayout_ != glm::ivec2(0);
    // The share is taken from the old range before Layout changes the height: offset 500 of 2000
    // is 0.25, which becomes 800 in a new range of 3200.
    const double share = oldRange > 0 ? static_cast<double>(offset_) / oldRange : 0.0;
    page_.Layout(viewport, base);
    DropBands();
    bandLayout_ = viewport;
    bandBasePixels_ = base;
    if (hadLayout) offset_ = static_cast<int>(std::lround(share * ScrollRange()));
  }
  ScrollTo(offset_);
  ShowBands();
}

void WebPageView::DropBands() {
  for (auto& [index, band] : bands_) {
    // Hides the band at once, without relying on when the scene carries out the destruction.
    band.object->SetActive(false);
    Object().GetScene().Destroy(*band.object);
  }
  bands_.clear();
}

void WebPageView::ShowBands() {
  const int height = page_.Height();
  if (height <= 0 || page_.Width() <= 0 || !RenderDevice::HasCurrent()) {
    DropBands();
    return;
  }
  const int first = offset_ / BAND_PIXELS;
  // The last visible row is offset + height - 1: offset 24 in a view of 1000 ends at row 1023,
  // still band 1. The second bound stops at the page's own last band.
  const int last = std::min((offset_ + ViewportPixels().y - 1) / BAND_PIXELS, (height - 1) / BAND_PIXELS);
  for (auto it = bands_.begin(); it != bands_.end();) {
    if (it->first >= first && it->first <= last) {
      ++it;
      continue;
    }
    it->second.object->SetActive(false);
    Object().GetScene().Destroy(*it->second.object);
    it = bands_.erase(it);
  }

  const float scale = CanvasScale();
  // Bands sit on whole pixels wherever the view's top edge falls, so the text stays sharp.
  const float top = ui::RectTransform::Of(Object()).ScreenRect().Max().y;
  const float snap = std::round(top) - top;
  for (int index = first; index <= last; ++index) {
    const int bandTop = index * BAND_PIXELS;
    const int bandHeight = std::min(BAND_PIXELS, height - bandTop);
    // Indexing adds an empty entry for a band not yet made; one already there keeps its texture
    // and is only moved below.
    Band& band = bands_[index];
    if (band.object == nullptr) {
      const std::string name = Object().Name() + " band " + std::to_string(index);
      band.object = &Object().GetScene().CreateObject(name, &GetTransform());
      ui::RectTransform& rect = ui::RectTransform::Of(*band.object);
      rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
      rect.SetPivot({0.0f, 1.0f});
      rect.SetSizeDelta(glm::vec2(page_.Width(), bandHeight) / scale);
      band.image = &band.object->AddComponent<ui::Image>();
      band.image->SetRaycastTarget(false);
      band.image->SetTexture(
          RenderDevice::Current().CreateTexture(name, page_.DrawBand(bandTop, bandHeight), false));
    }
    ui::RectTransform::Of(*band.object)
        .SetAnchoredPosition({0.0f, (snap - static_cast<float>(bandTop - offset_)) / scale});
  }
}

}  // namespace engine::web
