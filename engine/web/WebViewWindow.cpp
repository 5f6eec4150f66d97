/*
 * Builds a page window out of UI objects under one root canvas and runs its life until it closes.
 * Open creates the root, lets Build lay out the page view, title bar, back button and title, and
 * only then takes over the caller's callback. The button's listener and the back key polled in
 * OnFrame both end in Close, where closed_ lets just the first call through.
 */
#include "engine/web/WebViewWindow.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/web/WebPageView.h"

namespace engine::web {

namespace {

constexpr const char* BAR_FONT = "Fonts/NotoSans-Bold";
constexpr float TITLE_SIZE = 48.0f;
constexpr float BACK_SIZE = 40.0f;
constexpr float SMALLEST_SIZE = 30.0f;
constexpr float TOUCH_HEIGHT = 126.0f;
constexpr float EDGE_MARGIN = 16.0f;
constexpr float ACCENT_LINE = 4.0f;

SceneObject& Child(SceneObject& parent, const std::string& name) {
  return parent.GetScene().CreateObject(name, &parent.GetTransform());
}

// Offsets are measured from the anchor corners: anchors on the top edge with a lower offset of
// -150 make a strip 150 high across the parent's top.
ui::RectTransform& Stretch(SceneObject& object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offsetMin,
                           glm::vec2 offsetMax) {
  ui::RectTransform& rect = ui::RectTransform::Of(object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetPivot((anchorMin + anchorMax) * 0.5f);
  rect.SetCornerOffsets(offsetMin, offsetMax);
  return rect;
}

ui::Text& Label(SceneObject& object, std::string text, float size, const Color& color,
                ui::HorizontalAlignment alignment) {
  ui::Text& label = object.AddComponent<ui::Text>();
  label.SetText(std::move(text));
  label.SetFont(BAR_FONT);
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetAlignment(alignment, ui::VerticalAlignment::MIDDLE);
  label.SetShrinkToFit(true, SMALLEST_SIZE);
  // Labels take no touches, so a press on the back text reaches the button beneath it.
  label.SetRaycastTarget(false);
  return label;
}

}  // namespace

WebViewWindow& WebViewWindow::Open(Scene& scene, WebViewRequest request) {
  SceneObject& root = scene.CreateObject("WebView");
  root.AddComponent<ui::Canvas>().SetSortingOrder(request.sortingOrder);
  WebViewWindow& window = root.AddComponent<WebViewWindow>();
  window.Build(request);
  // Moved only after Build, which reads the same request. Nothing in Build may close the window,
  // as the callback would not be set yet.
  window.onClosed_ = std::move(request.onClosed);
  return window;
}

void WebViewWindow::Build(const WebViewRequest& request) {
  SceneObject& root = Object();

  SceneObject& pageObject = Child(root, "WebView page");
  Stretch(pageObject, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, -TITLE_BAR_HEIGHT});
  pageView_ = &pageObject.AddComponent<WebPageView>();
  // Relies on the view's OnCreated having added the Image by the time AddComponent returns; the
  // pointer is used unchecked.
  pageObject.Get<ui::Image>()->SetColor(request.pageColor);
  pageView_->Open(request.pagePath);

  SceneObject& bar = Child(root, "WebView title bar");
  Stretch(bar, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -TITLE_BAR_HEIGHT}, {0.0f, 0.0f});
  bar.AddComponent<ui::Image>().SetColor(request.barColor);

  SceneObject& accent = Child(bar, "WebView title rule");
  Stretch(accent, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, ACCENT_LINE});
  accent.AddComponent<ui::Image>().SetColor(request.accentColor);

  SceneObject& back = Child(bar, "WebView back");
  ui::RectTransform& backRect = ui::RectTransform::Of(back);
  backRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  backRect.SetPivot({0.0f, 0.5f});
  backRect.SetSizeDelta({BACK_BUTTON_WIDTH, TOUCH_HEIGHT});
  // Raised by half the accent line to centre the button in the bar above it: of the 150 units, 4
  // belong to the line, so the middle lies at 77 rather than 75. At 126 high, the button has 10
  // free on either side.
  backRect.SetAnchoredPosition({EDGE_MARGIN, ACCENT_LINE * 0.5f});
  // A faint chip, so the button reads as one and darkens visibly while held.
  back.AddComponent<ui::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.08f});
  backButton_ = &back.AddComponent<ui::Button>();
  backButton_->AddListener([this] { Close(); });
  SceneObject& backLabel = Child(back, "WebView back label");
  Stretch(backLabel, {0.0f, 0.0f}, {1.0f, 1.0f}, {24.0f, 0.0f}, {-16.0f, 0.0f});
  Label(backLabel, "\u2039  " + request.backText, BACK_SIZE, request.barTextColor,
        ui::HorizontalAlignment::LEFT);

  // The title keeps clear of the back button on both sides, so that it stays centred on the screen.
  SceneObject& title = Child(bar, "WebView title");
  // The margin, the button and a second margin: 16 + 300 + 16 = 332, taken from both ends of the
  // bar.
  const float inset = EDGE_MARGIN * 2.0f + BACK_BUTTON_WIDTH;
  Stretch(title, {0.0f, 0.0f}, {1.0f, 1.0f}, {inset, ACCENT_LINE}, {-inset, 0.0f});
  titleText_ =
      &Label(title, request.title, TITLE_SIZE, request.barTextColor, ui::HorizontalAlignment::CENTER);
}

void WebViewWindow::Close() {
  if (closed_) return;
  // Set before anything else, so that a callback which calls Close again, or a button press and
  // back key in the same frame, cannot run the closing twice.
  closed_ = true;
  Object().SetActive(false);
  Object().GetScene().Destroy(Object());
  // The callback runs last, when the window is already hidden and marked closed. Moving it into a
  // local keeps it alive during its own call. Reading the member here after Destroy depends on the
  // object lasting until the end of the frame.
  if (auto closed = std::move(onClosed_)) closed();
}

void WebViewWindow::OnFrame() {
  if (Input::HasCurrent() && Input::Current().BackPressed()) Close();
}

}  // namespace engine::web
