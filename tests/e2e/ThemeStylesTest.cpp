#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/VelmoraApp.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderDevice.h"
#include "game/settings/ConfigurationHandler.h"
#include "game/table/Card.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "scene/TableLayout.h"
#include "tests/e2e/WindowMatch.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// A rectangle of the picture in pixels, top row first: x, y, width, height.
struct Region {
  int x;
  int y;
  int width;
  int height;
};

// The mean difference per channel (0 to 255) between two pictures of one size over a region.
double MeanDifference(const engine::Image& a, const engine::Image& b, const Region& region) {
  double sum = 0;
  int count = 0;
  for (int y = std::max(0, region.y); y < std::min(a.height, region.y + region.height); ++y) {
    for (int x = std::max(0, region.x); x < std::min(a.width, region.x + region.width); ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 4;
      for (std::size_t channel = 0; channel < 3; ++channel)
        sum += std::abs(static_cast<int>(a.rgba[at + channel]) - static_cast<int>(b.rgba[at + channel]));
      count += 3;
    }
  }
  return count > 0 ? sum / count : 0;
}

// Every look the player can choose, on a dealt table in a real window: each face style, back and background
// in turn, each picture saved, and each one different from the others where the cards or the table show.
class ThemeStylesTest : public ::testing::Test {
 protected:
  ThemeStylesTest() : app_(scenario::WindowOptions(folder_.Path() / "preferences.db")) {}

  game::ConfigurationHandler& Handler() { return *app_.Table().configurationHandler; }

  engine::Image Picture(const std::string& fileName) {
    // The frame drawn after the change, then the one that shows it.
    app_.GetRuntime().AdvanceFrames(2);
    engine::Image image = app_.GetRuntime().Device().ReadPixels();
    EXPECT_TRUE(engine::SavePng(image, std::filesystem::path(VELMORA_SCREENSHOT_DIR) / fileName));
    return image;
  }

  // Where a card lies on screen, shrunk by a tenth on each side so that its edge and shadow stay out.
  Region CardRegion(const game::Card& card) {
    const engine::Camera& camera = *engine::Camera::Main();
    const glm::vec2 screen(app_.GetRuntime().Device().DrawableSize());
    const glm::vec3 centre = card.GetTransform().Position();
    const glm::vec2 half = scene::TableLayout::CARD_SIZE * 0.4f;
    const glm::vec3 low = camera.WorldToScreenPoint(centre - glm::vec3(half, 0), screen);
    const glm::vec3 high = camera.WorldToScreenPoint(centre + glm::vec3(half, 0), screen);
    return {static_cast<int>(low.x), static_cast<int>(screen.y - high.y), static_cast<int>(high.x - low.x),
            static_cast<int>(high.y - low.y)};
  }

  // A patch of bare table by the left edge, halfway down: clear of the dealt cards and of the head-up
  // display's bars in both shapes.
  Region BareTable() {
    const glm::ivec2 screen = app_.GetRuntime().Device().DrawableSize();
    return {screen.x / 50, screen.y * 9 / 20, screen.x / 8, screen.y / 10};
  }

  static void ExpectAllDistinct(const std::vector<engine::Image>& pictures, const Region& region,
                                double least, const char* what) {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      for (std::size_t j = i + 1; j < pictures.size(); ++j) {
        EXPECT_GT(MeanDifference(pictures[i], pictures[j], region), least)
            << what << " " << i << " and " << j << " look the same where they show";
      }
    }
  }

  void ShowEveryLook(const std::string& shape) {
    const scene::TableHandles& table = app_.Table();
    const game::Card& faceUp = *table.tableSpots->piles[6]->GetTopCard();
    const game::Card& faceDown = *table.tableSpots->stock->GetTopCard();

    std::vector<engine::Image> faces;
    for (int type = 0; type < game::CARD_FACE_TYPE_COUNT; ++type) {
      Handler().ApplyCardFace(static_cast<game::CardFaceType>(type));
      faces.push_back(Picture("theme_" + shape + "_face_" + std::to_string(type) + ".png"));
    }
    ExpectAllDistinct(faces, CardRegion(faceUp), 3.0, "face styles");
    Handler().ApplyCardFace(game::CardFaceType::CLASSIC);

    std::vector<engine::Image> backs;
    for (int type = 0; type < game::CARD_BACK_TYPE_COUNT; ++type) {
      Handler().ApplyCardBack(static_cast<game::CardBackType>(type));
      backs.push_back(Picture("theme_" + shape + "_back_" + std::to_string(type) + ".png"));
    }
    ExpectAllDistinct(backs, CardRegion(faceDown), 8.0, "backs");
    Handler().ApplyCardBack(game::CardBackType::CLASSIC);

    std::vector<engine::Image> backgrounds;
    for (int type = 0; type < game::BACKGROUND_TYPE_COUNT; ++type) {
      Handler().ApplyBackground(static_cast<game::BackgroundType>(type));
      backgrounds.push_back(Picture("theme_" + shape + "_background_" + std::to_string(type) + ".png"));
    }
    ExpectAllDistinct(backgrounds, BareTable(), 6.0, "backgrounds");
    Handler().ApplyBackground(game::BackgroundType::DEFAULT);
  }

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
};

// The window takes a phone's and a desktop's sizes; the virtual screen of the tests is large enough for both.
TEST_F(ThemeStylesTest, EveryFaceBackAndBackgroundShowsDifferentlyInPortraitAndLandscape) {
  e2e::PlayFromMainScreen(app_);
  const std::vector<std::pair<std::string, glm::ivec2>> shapes{{"portrait", {1080, 2220}},
                                                               {"landscape", {1920, 1080}}};
  for (const auto& [shape, size] : shapes) {
    SCOPED_TRACE(shape);
    SDL_SetWindowSize(app_.GetRuntime().GetWindow()->Handle(), size.x, size.y);
    for (int frame = 0; frame < 600 && app_.GetRuntime().Device().DrawableSize() != size; ++frame)
      app_.GetRuntime().Frame(1.0 / 60.0);
    ASSERT_EQ(app_.GetRuntime().Device().DrawableSize(), size) << "the window did not take its size";
    ShowEveryLook(shape);
  }
}

}  // namespace
