/*
 * Checks a fresh deal twice over: by the card counts in the scene, and by where the renderer put
 * the sprites or the camera projects the cards. Both tests play from the main screen to a table at
 * rest first. One then matches pile cards and the stock's top card against the sprite list of the
 * last frame; the other widens the window, waits for the drawable to follow, and checks that the
 * cards' projected centres stay inside it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "app/VelmoraApp.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "game/table/Card.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "tests/e2e/WindowMatch.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// The launch deal as the player sees it: the real app in a real window, stepped until the table is at rest.
class TableDealTest : public ::testing::Test {
 protected:
  TableDealTest() : app_(scenario::WindowOptions(folder_.Path() / "preferences.db")) {}

  // Whether the last frame drew this card's named side with its centre where the card lies.
  ::testing::AssertionResult DrawnWhereItLies(const game::Card& card, const std::string& side) {
    // The card's position goes through the main camera to give the expected pixel. Sprites are
    // filtered by object name, and those without a sprite name are skipped. The rectangle holds x,
    // y, width and height, so half the size is added to reach its centre; a match within 1.5
    // pixels is enough.
    const glm::vec3 expected = engine::Camera::Main()->WorldToScreenPoint(card.GetTransform().Position());
    for (const engine::DrawnSprite& drawn : app_.GetRuntime().Renderer().LastFrameSprites()) {
      if (drawn.objectName != side || drawn.spriteName.empty()) continue;
      const glm::vec2 centre(drawn.screenRect.x + drawn.screenRect.z / 2,
                             drawn.screenRect.y + drawn.screenRect.w / 2);
      if (glm::distance(centre, glm::vec2(expected)) < 1.5f) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << card.ToString() << " " << side << " not drawn at " << expected.x << "," << expected.y;
  }

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
};

TEST_F(TableDealTest, TwentyEightPileCardsAndTheStockAreDrawnWhereTheSceneLaysThem) {
  e2e::PlayFromMainScreen(app_);
  e2e::SaveScreenshot(app_, "table_dealt_portrait.png");

  const scene::TableHandles& table = app_.Table();
  int pileCards = 0;
  // Pile j, counted from zero, must hold j + 1 cards: seven piles give 1 + 2 + ... + 7 = 28, and
  // the 24 left in the stock make up the 52.
  for (std::size_t j = 0; j < table.Piles().size(); ++j) {
    const std::vector<game::Card*> cards = table.Piles()[j]->GetAllAttachedCards();
    ASSERT_EQ(cards.size(), j + 1);
    for (game::Card* card : cards) {
      EXPECT_TRUE(DrawnWhereItLies(*card, card->IsFacedUp() ? "Face" : "Back"));
      ++pileCards;
    }
  }
  EXPECT_EQ(pileCards, 28);
  game::Card* stockTop = table.tableSpots->stock->GetTopCard();
  ASSERT_NE(stockTop, nullptr);
  EXPECT_EQ(table.tableSpots->stock->GetAllAttachedCards().size(), 24u);
  EXPECT_TRUE(DrawnWhereItLies(*stockTop, "Back"));
}

TEST_F(TableDealTest, TheDealtTableStaysOnScreenInALandscapeWindow) {
  e2e::PlayFromMainScreen(app_);
  SDL_SetWindowSize(app_.GetRuntime().GetWindow()->Handle(), 1280, 720);
  // Wait until the drawable has taken the new shape, then for a frame drawn at it.
  for (int frame = 0; frame < 600 && app_.GetRuntime().Device().DrawableSize().x <= 720; ++frame) {
    app_.GetRuntime().Frame(1.0 / 60.0);
  }
  app_.GetRuntime().AdvanceFrames(2);
  e2e::SaveScreenshot(app_, "table_dealt_landscape.png");

  const glm::vec2 screen(app_.GetRuntime().Device().DrawableSize());
  // Also catches a wait that ran out of frames, since the loop above ends quietly after 600.
  ASSERT_GT(screen.x, screen.y) << "the window did not turn landscape";
  for (game::TableSpot* spot : app_.Table().tableSpots->GetAllTableSpots()) {
    for (game::Card* card : spot->GetAllAttachedCards()) {
      // Only the centre of the card is tested, so an edge may reach past the screen without
      // failing.
      const glm::vec3 point = engine::Camera::Main()->WorldToScreenPoint(card->GetTransform().Position());
      EXPECT_GE(point.x, 0);
      EXPECT_LE(point.x, screen.x);
      EXPECT_GE(point.y, 0);
      EXPECT_LE(point.y, screen.y);
    }
  }
}

}  // namespace
