#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/VelmoraApp.h"
#include "engine/core/Scene.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/GameStringsLoader.h"
#include "game/screens/popups/PopupHandler.h"
#include "scene/popups/BuildPopups.h"
#include "tests/e2e/WindowMatch.h"
#include "tests/game/screens/popups/LongPopupStrings.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/support/TemporaryFolder.h"

namespace {

struct Rgb {
  int r;
  int g;
  int b;
};

// The mean colour of a square of the picture around a point given from the bottom-left corner, as the
// interface places things; the picture's rows run from the top.
Rgb MeanAround(const engine::Image& image, glm::vec2 point, int half) {
  long sum[3] = {0, 0, 0};
  long count = 0;
  const int cx = static_cast<int>(point.x);
  const int cy = image.height - 1 - static_cast<int>(point.y);
  for (int y = std::max(0, cy - half); y <= std::min(image.height - 1, cy + half); ++y) {
    for (int x = std::max(0, cx - half); x <= std::min(image.width - 1, cx + half); ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
      for (int channel = 0; channel < 3; ++channel) sum[channel] += image.rgba[at + channel];
      ++count;
    }
  }
  if (count == 0) return {0, 0, 0};
  return {static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count),
          static_cast<int>(sum[2] / count)};
}

int Brightness(const Rgb& colour) { return colour.r + colour.g + colour.b; }

// Every popup layout over the table in a real window, at a phone's, a tablet's and a desktop's size, with
// the English texts and with long ones; each picture is saved for a look, and checked where it is sure:
// the table dimmed around the panel, brass on the positive button.
class PopupLayoutsWindowTest : public ::testing::Test {
 protected:
  PopupLayoutsWindowTest()
      : app_(scenario::WindowOptions(folder_.Path() / "preferences.db")), popups_(app_.Popups()) {
    // The app's own popups, reading the texts this test hands them.
    popups_.handler->gameStrings = &strings_;
  }

  void UseStrings(const game::GameStrings& strings) {
    strings_ = strings;
    scene::WritePopupFormTexts(popups_, strings_);
  }

  static game::GameStrings Of(engine::SystemLanguage language) {
    return game::GameStringsLoader::Load(language);
  }

  void Resize(glm::ivec2 size) {
    SDL_SetWindowSize(app_.GetRuntime().GetWindow()->Handle(), size.x, size.y);
    for (int frame = 0; frame < 600 && app_.GetRuntime().Device().DrawableSize() != size; ++frame)
      app_.GetRuntime().Frame(1.0 / 60.0);
    ASSERT_EQ(app_.GetRuntime().Device().DrawableSize(), size) << "the window did not take its size";
  }

  engine::Image Picture() {
    app_.GetRuntime().AdvanceFrames(2);
    return app_.GetRuntime().Device().ReadPixels();
  }

  // Waits for the panel to have popped in fully.
  void WaitUntilShown(const std::string& layout) {
    engine::SceneObject* panel = app_.GetRuntime().GetScene().Find(layout + " Panel", true);
    ASSERT_NE(panel, nullptr);
    for (int frame = 0; frame < 600; ++frame) {
      const auto* group = panel->Get<engine::ui::CanvasGroup>();
      if (panel->ActiveInHierarchy() && panel->GetTransform().LocalScale().x == 1.0f && group != nullptr &&
          group->Alpha() == 1.0f)
        return;
      app_.GetRuntime().Frame(1.0 / 60.0);
    }
    FAIL() << layout << " never finished appearing";
  }

  glm::vec2 CentreOf(const std::string& name) {
    engine::SceneObject* object = app_.GetRuntime().GetScene().Find(name, true);
    EXPECT_NE(object, nullptr);
    return object != nullptr ? engine::ui::RectTransform::Of(*object).ScreenRect().Center() : glm::vec2(0.0f);
  }

  void ShowEachLayout(const std::string& shape, const std::string& language) {
    game::PopupHandler& handler = *popups_.handler;
    const struct {
      const char* layout;
      const char* file;
      std::function<void()> show;
      bool hasPositive;
    } layouts[] = {
        {"YesNo Popup", "yes-no", [&] { handler.ShowAbandonGamePopup(nullptr); }, true},
        {"OK Popup", "ok", [&] { handler.ShowNoMoreTipsPopup(); }, true},
        {"Loading Popup", "loading", [&] { handler.SetLoadingVisibility(true); }, false},
        {"GameSeed Popup", "game-seed", [&] { handler.ShowDebugModePopup(nullptr); }, true},
        {"Suggestion Popup", "suggestion", [&] { popups_.suggestion->SetActive(true); }, true},
    };
    const engine::Image bare = Picture();
    const glm::vec2 screen(app_.GetRuntime().Device().DrawableSize());
    // Beside the panel in every shape: the middle of the screen's left edge.
    const glm::vec2 beside{screen.x * 0.03f, screen.y * 0.5f};
    for (const auto& entry : layouts) {
      SCOPED_TRACE(std::string(entry.layout) + ", " + language + ", " + shape);
      entry.show();
      WaitUntilShown(entry.layout);
      const engine::Image image = Picture();
      EXPECT_TRUE(engine::SavePng(
          image, std::filesystem::path(VELMORA_SCREENSHOT_DIR) /
                     ("popup-" + std::string(entry.file) + "-" + language + "-" + shape + ".png")));
      EXPECT_LT(Brightness(MeanAround(image, beside, 6)), Brightness(MeanAround(bare, beside, 6)) * 0.6 + 3)
          << "the table beside the panel is not dimmed";
      if (entry.hasPositive) {
        const Rgb button = MeanAround(
            image, CentreOf(std::string(entry.layout) + " Positive") + glm::vec2(0.0f, screen.y * 0.02f), 3);
        EXPECT_GT(button.r, 150);
        EXPECT_GT(button.r, button.b + 60) << "the positive button is not brass";
      }
      app_.GetRuntime().GetScene().Find(entry.layout, true)->SetActive(false);
    }
  }

  engine::TemporaryFolder folder_;
  // The popups read these for as long as the app's scene lives.
  game::GameStrings strings_;
  VelmoraApp app_;
  scene::PopupHandles popups_;
};

TEST_F(PopupLayoutsWindowTest, EveryLayoutInEnglishGermanRussianAndWithLongTextsAtThreeWindowSizes) {
  e2e::PlayFromMainScreen(app_);
  const std::vector<std::pair<std::string, glm::ivec2>> shapes{
      {"1080x2220", {1080, 2220}}, {"1536x2048", {1536, 2048}}, {"1920x1080", {1920, 1080}}};
  for (const auto& [shape, size] : shapes) {
    SCOPED_TRACE(shape);
    Resize(size);
    for (const auto& [language, name] : {std::pair{engine::SystemLanguage::ENGLISH, "english"},
                                         std::pair{engine::SystemLanguage::GERMAN, "german"},
                                         std::pair{engine::SystemLanguage::RUSSIAN, "russian"}}) {
      UseStrings(Of(language));
      ShowEachLayout(shape, name);
    }
    UseStrings(game::testing::LongStrings(false));
    ShowEachLayout(shape, "long");
  }
}

}  // namespace
