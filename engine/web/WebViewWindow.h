#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/RenderDevice.h"

namespace engine {
class Scene;
}

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace engine::web {

class WebPageView;

// What to show and how the window is told to close. The texts are the caller's, already in the player's
// language.
struct WebViewRequest {
  std::string pagePath;  // a resource path with its extension
  std::string title;
  std::string backText;
  std::function<void()> onClosed;  // after the back button or the back key closed the window
  int sortingOrder = 50;           // the canvas order: above the screen it opens over
  Color pageColor{0.984f, 0.969f, 0.933f, 1.0f};
  Color barColor{0.114f, 0.122f, 0.141f, 1.0f};
  Color barTextColor{0.984f, 0.969f, 0.933f, 1.0f};
  Color accentColor{0.839f, 0.659f, 0.259f, 1.0f};
};

// A full-screen window over everything else showing one local page: a title bar with a back button on the
// left and the page's title in the middle, and the page below it. The back button and the back key close
// it; closing tells the caller once and takes the window away at the end of the frame.
class WebViewWindow : public Component {
 public:
  static constexpr float TITLE_BAR_HEIGHT = 150.0f;
  static constexpr float BACK_BUTTON_WIDTH = 300.0f;

  // Builds the window on its own canvas and opens the page; a page that cannot be read shows empty.
  static WebViewWindow& Open(Scene& scene, WebViewRequest request);

  void Close();
  bool IsOpen() const { return !closed_; }

  WebPageView& PageView() const { return *pageView_; }
  ui::Button& BackButton() const { return *backButton_; }
  ui::Text& TitleText() const { return *titleText_; }

 protected:
  void OnFrame() override;

 private:
  void Build(const WebViewRequest& request);

  std::function<void()> onClosed_;
  WebPageView* pageView_ = nullptr;
  ui::Button* backButton_ = nullptr;
  ui::Text* titleText_ = nullptr;
  bool closed_ = false;
};

}  // namespace engine::web
