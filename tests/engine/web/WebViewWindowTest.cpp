/*
 * Opens a WebViewWindow in a scene and checks its texts, its layout and the ways it closes. Every
 * test goes through OpenWindow, which fills in the request and runs the frame calls once, while
 * the request's callback counts closings in the fixture. A closed window stays readable until the
 * end of the frame, so its state is checked before EndFrame and its absence after it.
 */
#include <SDL.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/web/WebPageView.h"
#include "engine/web/WebViewWindow.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/engine/web/WebPageFolder.h"

namespace engine::web {
namespace {

class WebViewWindowTest : public ui::UiFixture {
 protected:
  WebViewWindowTest() { Input::SetCurrent(&input); }
  ~WebViewWindowTest() override { Input::SetCurrent(nullptr); }

  // The window belongs to the scene; the reference may be used only until the frame in which it
  // closes has ended.
  WebViewWindow& OpenWindow(const std::string& path) {
    WebViewRequest request;
    request.pagePath = path;
    request.title = "Regeln";
    request.backText = "Zurück";
    // Counts instead of setting a flag, so a callback sent twice shows up.
    request.onClosed = [this] { ++closings; };
    WebViewWindow& window = WebViewWindow::Open(scene, request);
    scene.RunFrameCalls();
    return window;
  }

  // Closed objects leave the scene here, and the new input frame keeps a key press from reaching
  // the next window.
  void EndFrame() {
    scene.EndOfFrame();
    input.BeginFrame();
  }

  WebPageFolder folder;
  Input input;
  int closings = 0;
};

TEST_F(WebViewWindowTest, ShowsTheCallersTextsOverThePage) {
  WebViewWindow& window = OpenWindow(folder.Write("page.html", "<p>Some rules</p>"));
  EXPECT_EQ(window.TitleText().GetText(), "Regeln");
  // Searched for rather than compared, so the label may hold more than the caller's text.
  EXPECT_NE(scene.Find("WebView back label")->Get<ui::Text>()->GetText().find("Zurück"), std::string::npos);
  const ui::Rect page = ui::RectTransform::Of(window.PageView().Object()).ScreenRect();
  const ui::Rect bar = ui::RectTransform::Of(*scene.Find("WebView title bar")).ScreenRect();
  // With y growing upwards, the page's upper edge must equal the bar's lower edge.
  EXPECT_FLOAT_EQ(page.Max().y, bar.min.y) << "the page starts under the title bar";
  EXPECT_FLOAT_EQ(bar.Max().y, 2220.0f);
  const std::vector<std::string> labels = DrawnLabels();
  EXPECT_NE(std::find(labels.begin(), labels.end(), "WebView page band 0"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "WebView title"), labels.end());
}

TEST_F(WebViewWindowTest, TheBackButtonAndTheBackKeyEachCloseItOnce) {
  const std::string path = folder.Write("page.html", "<p>Some rules</p>");
  const struct {
    const char* what;
    bool byKey;
  } cases[] = {{"back button", false}, {"back key", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both cases share one fixture, so the count starts again for each way of closing.
    closings = 0;
    WebViewWindow& window = OpenWindow(path);
    if (c.byKey) {
      SDL_Event event{};
      event.type = SDL_KEYDOWN;
      event.key.keysym.sym = SDLK_ESCAPE;
      input.HandleEvent(event);
      // A key is acted on only in the frame calls, whereas the tap below closes the window by
      // itself.
      scene.RunFrameCalls();
    } else {
      const ui::Rect back = ui::RectTransform::Of(window.BackButton().Object()).ScreenRect();
      Tap(back.Center());
    }
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(window.IsOpen());
    window.Close();
    EXPECT_EQ(closings, 1) << "a second close tells nobody";
    EndFrame();
    EXPECT_EQ(scene.Find("WebView", true), nullptr);
  }
}

TEST_F(WebViewWindowTest, APageThatCannotBeReadStillOpensAndCloses) {
  WebViewWindow& window = OpenWindow("pages/none-such.html");
  EXPECT_EQ(window.PageView().ScrollRange(), 0);
  // Draws a frame to show that an empty page gets through it too.
  DrawnLabels();
  window.BackButton().Click();
  EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace engine::web
