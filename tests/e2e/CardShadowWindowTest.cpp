/*
 * Measures a held card's shadow by comparing one pixel of felt across three pictures taken at each
 * window size: card at rest, card held, card dropped. The fixture steps the app, reads its frame
 * back and turns a world point into a brightness; the test drives the mouse between pictures. The
 * measured point depends on where the held card hangs, so the resting picture is kept and sampled
 * only after the grab. Each pass must end with the card home, because the next size starts from
 * the same table.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/VelmoraApp.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "game/table/Card.h"
#include "game/table/LayerName.h"
#include "game/table/Pile.h"
#include "scene/TableLayout.h"
#include "tests/e2e/WindowMatch.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// A card held over the bare table in a real window, at the phone's, the tablet's and two desktop sizes: the
// pixels of the felt just past its lower right corner darken under its lifted shadow, and are as they were
// once it has been dropped back home.
class CardShadowWindowTest : public ::testing::Test {
 protected:
  CardShadowWindowTest() : app_(scenario::WindowOptions(folder_.Path() / "preferences.db")), mouse_(app_) {}

  engine::Image Picture(const std::string& fileName) {
    // Frames are stepped first so that the picture shows the state the caller has just set up. The
    // checks use the returned pixels, so a failed save fails the test without stopping it.
    app_.GetRuntime().AdvanceFrames(2);
    engine::Image image = app_.GetRuntime().Device().ReadPixels();
    std::filesystem::create_directories(VELMORA_SCREENSHOT_DIR);
    EXPECT_TRUE(engine::SavePng(image, std::filesystem::path(VELMORA_SCREENSHOT_DIR) / fileName));
    return image;
  }

  // The brightness (sum of the channels) at a world point of the picture.
  int Brightness(const engine::Image& image, glm::vec3 world) {
    const glm::vec2 screen(app_.GetRuntime().Device().DrawableSize());
    const glm::vec3 point = engine::Camera::Main()->WorldToScreenPoint(world, screen);
    const int x = static_cast<int>(point.x);
    // Screen points count up from the bottom, image rows down from the top: at height 2220, a
    // point at y 220 is read from row 2000.
    const int y = static_cast<int>(screen.y - point.y);
    EXPECT_TRUE(x >= 0 && y >= 0 && x < image.width && y < image.height) << x << ", " << y;
    // EXPECT_TRUE does not stop the function, so the bounds are tested again before indexing.
    if (!(x >= 0 && y >= 0 && x < image.width && y < image.height)) return 0;
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return image.rgba[at] + image.rgba[at + 1] + image.rgba[at + 2];
  }

  // Declared first because the app's preferences path lies in it; members are destroyed in
  // reverse, so the app goes before its folder.
  engine::TemporaryFolder folder_;
  VelmoraApp app_;
  scenario::ScenarioMouse mouse_;
};

TEST_F(CardShadowWindowTest, AHeldCardCastsItsLiftedShadowOnTheTableAtEverySize) {
  e2e::PlayFromMainScreen(app_);
  const std::vector<std::pair<std::string, glm::ivec2>> sizes{{"phone", {1080, 2220}},
                                                              {"tablet", {1536, 2048}},
                                                              {"desktop", {1920, 1080}},
                                                              {"small_desktop", {1280, 720}}};
  game::Card& card = *app_.Table().Piles()[6]->GetTopCard();
  for (const auto& [name, size] : sizes) {
    SCOPED_TRACE(name);
    SDL_SetWindowSize(app_.GetRuntime().GetWindow()->Handle(), size.x, size.y);
    // Gives the resize at most 600 frames, ten seconds of game time, and stops as soon as the
    // drawable matches.
    for (int frame = 0; frame < 600 && app_.GetRuntime().Device().DrawableSize() != size; ++frame)
      app_.GetRuntime().Frame(1.0 / 60.0);
    ASSERT_EQ(app_.GetRuntime().Device().DrawableSize(), size) << "the window did not take its size";
    e2e::WaitUntilAtRest(app_);
    const engine::Image resting = Picture("card_shadow_" + name + "_resting.png");

    // Over the bare felt under the first piles, which hold one and two cards.
    const glm::vec3 grab = scenario::ScenarioMouse::GrabPoint(card);
    const glm::vec3 over{scene::TableLayout::ColumnX(1), scene::TableLayout::PILE_ROW_Y - 5.0f, 0.0f};
    mouse_.Hold(grab, over);
    ASSERT_EQ(card.Face().SortingLayerName(), game::LayerName::DETTACHED_CARD) << "the card is not held";
    const engine::Image held = Picture("card_shadow_" + name + "_held.png");
    const glm::vec2 half = scene::TableLayout::CARD_SIZE * 0.5f;
    // Must be taken before the release, while the card still hangs here; all three pictures are
    // sampled at this point.
    const glm::vec3 pastTheCorner =
        card.GetTransform().Position() + glm::vec3(half.x + 0.08f, -half.y - 0.08f, 0);
    const int before = Brightness(resting, pastTheCorner);
    const int under = Brightness(held, pastTheCorner);
    // With 200 before, the shadowed pixel must be below 170.
    EXPECT_LT(under, before * 0.85) << "no shadow on the felt past the held card";

    mouse_.Release(over);
    e2e::WaitUntilAtRest(app_);
    ASSERT_EQ(card.GetTableSpot(), app_.Table().Piles()[6]) << "the card did not go home";
    const engine::Image dropped = Picture("card_shadow_" + name + "_dropped.png");
    EXPECT_NEAR(Brightness(dropped, pastTheCorner), before, 6) << "a shadow stayed behind";
  }
}

}  // namespace
