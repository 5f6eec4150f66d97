/*
 * Measures the popup layouts as they are drawn and checks that text, box, panel and screen lie
 * inside one another. For each script and screen size the test swaps the strings, sets the canvas
 * size, shows one layout at a time and lets the pop-in finish before it measures. The drawn size
 * comes from the vertices in the headless device's last frame, matched by object name, and not
 * from the layout's own figures. A second test guards the other side: short texts must not be
 * shrunk.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/HeadlessRenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/popups/DebugModePopupUIHandler.h"
#include "game/screens/popups/SendSuggestionPopupUIHandler.h"
#include "scene/ui/UiTokens.h"
#include "tests/game/screens/popups/LongPopupStrings.h"
#include "tests/game/screens/popups/PopupFixture.h"

namespace game::testing {
namespace {

// Moves each edge outwards: a rectangle from 10 to 20 grown by 1 runs from 9 to 21, so the size
// gains twice the amount.
engine::ui::Rect Grown(engine::ui::Rect rect, float by) { return {rect.min - by, rect.size + 2.0f * by}; }
// Touching edges count as inside, so a panel exactly as large as the screen passes.
bool Within(const engine::ui::Rect& inner, const engine::ui::Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.Max().x <= outer.Max().x &&
         inner.Max().y <= outer.Max().y;
}

class PopupLayoutFitTest : public PopupFixture {
 protected:
  // The screen rectangle of what was drawn for a visual's object this frame.
  std::optional<engine::ui::Rect> Drawn(const std::string& name) {
    // The cast to a reference throws if the runtime's device is not the headless one.
    const auto& commands = dynamic_cast<engine::HeadlessRenderDevice&>(runtime.Device()).LastFrameCommands();
    for (const auto& command : commands) {
      // Takes the first command that carries the name. An object without one gives nullopt, which
      // the caller reports as not drawn.
      if (command.label != name) continue;
      std::vector<glm::vec3> corners;
      for (const auto& vertex : command.vertices) corners.push_back(vertex.position);
      return engine::ui::Rect::BoundsOf(corners);
    }
    return std::nullopt;
  }

  // Every text of the shown layout lies inside its own rectangle, which lies inside the panel, which lies
  // on the screen; none is drawn smaller than the caption size.
  void ExpectEveryTextFits(const std::string& layout, glm::ivec2 screen) {
    engine::SceneObject& panel = Part(layout + " Panel");
    const engine::ui::Rect panelRect = engine::ui::RectTransform::Of(panel).ScreenRect();
    EXPECT_TRUE(Within(panelRect, {{0, 0}, glm::vec2(screen)})) << "the panel runs off the screen";
    // Font sizes are in canvas units, and this factor turns them into screen pixels for the size
    // check.
    const float scale = engine::ui::Canvas::ScaleFor(screen);
    int texts = 0;
    for (engine::ui::Text* text : panel.CollectInChildren<engine::ui::Text>()) {
      // An empty text draws nothing, so it would wrongly be reported as missing.
      if (text->GetText().empty()) continue;
      SCOPED_TRACE(text->Object().Name());
      const std::optional<engine::ui::Rect> drawn = Drawn(text->Object().Name());
      if (!drawn) {
        // Reports and goes on, so one missing text does not keep the others from being measured.
        ADD_FAILURE() << "not drawn";
        continue;
      }
      ++texts;
      const engine::ui::Rect own = text->GetRectTransform().ScreenRect();
      // One pixel of slack on each side for glyph edges that reach slightly past the box.
      EXPECT_TRUE(Within(*drawn, Grown(own, 1.0f))) << "drawn " << drawn->size.x << " x " << drawn->size.y
                                                    << " in a box of " << own.size.x << " x " << own.size.y;
      EXPECT_TRUE(Within(own, panelRect));
      // Compared in pixels with half a pixel of slack, so rounding of the fitted size does not
      // fail the test.
      EXPECT_GE(text->DrawnFontSize() * scale + 0.5f, scene::UiTokens::CAPTION_SIZE * scale);
    }
    // Without this, a layout whose texts are all empty would pass unmeasured.
    EXPECT_GT(texts, 0);
  }

  void ShowEachLayoutAt(glm::ivec2 screen) {
    popups.canvas->Get<engine::ui::Canvas>()->SetScreenSize(screen);
    // Null callbacks will do, since no button is pressed. The suggestion form is switched on
    // directly and not through the handler.
    const struct {
      const char* layout;
      std::function<void()> show;
    } layouts[] = {
        {"YesNo Popup", [this] { Handler().ShowAbandonGamePopup(nullptr); }},
        {"OK Popup", [this] { Handler().ShowNoMoreMovementsToUndoPopup(); }},
        {"Loading Popup", [this] { Handler().SetLoadingVisibility(true); }},
        {"GameSeed Popup", [this] { Handler().ShowDebugModePopup(nullptr); }},
        {"Suggestion Popup", [this] { popups.suggestion->SetActive(true); }},
    };
    for (const auto& entry : layouts) {
      SCOPED_TRACE(entry.layout);
      entry.show();
      runtime.Advance(0.3);  // past the pop-in
      ExpectEveryTextFits(entry.layout, screen);
      // Takes the layout off the screen by hand before the next one is shown.
      Part(entry.layout).SetActive(false);
    }
  }
};

TEST_F(PopupLayoutFitTest, LongTextsStayInsideTheirPanelsAtPhoneTabletAndDesktopSizes) {
  for (const bool cyrillic : {false, true}) {
    SCOPED_TRACE(cyrillic ? "Cyrillic" : "Latin");
    strings = LongStrings(cyrillic);
    // The forms' labels are written once and not at each show, so new strings reach them only
    // through this call.
    scene::WritePopupFormTexts(popups, strings);
    for (const glm::ivec2 screen : {glm::ivec2(1080, 2220), glm::ivec2(1536, 2048), glm::ivec2(1920, 1080)}) {
      SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
      ShowEachLayoutAt(screen);
    }
  }
}

TEST_F(PopupLayoutFitTest, ShortTextsKeepTheirDesignSizes) {
  strings = KeyNamedStrings();
  // Real short words in place of the key names, which are much longer than the texts the design
  // sizes are meant for.
  strings.QuitApplicationPopupTitle = "Quit";
  strings.QuitApplicationPopupMessage = "Do you want to quit the game?";
  Handler().ShowQuitApplicationPopup();
  runtime.Advance(0.3);
  EXPECT_FLOAT_EQ(Part("YesNo Popup Title").Get<engine::ui::Text>()->DrawnFontSize(),
                  scene::UiTokens::POPUP_TITLE_SIZE);
  EXPECT_FLOAT_EQ(Part("YesNo Popup Message").Get<engine::ui::Text>()->DrawnFontSize(),
                  scene::UiTokens::BODY_SIZE);
  EXPECT_FLOAT_EQ(Part("YesNo Popup Positive Label").Get<engine::ui::Text>()->DrawnFontSize(),
                  scene::UiTokens::BODY_SIZE);
}

}  // namespace
}  // namespace game::testing
