#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "app/VelmoraApp.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "game/rules/Solutioner.h"
#include "game/table/Card.h"
#include "game/table/GameHandler.h"
#include "game/table/Stock.h"
#include "game/table/TableSpot.h"
#include "game/table/TableSpots.h"
#include "tests/e2e/WindowMatch.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// The player's mouse in a real window: only real SDL mouse events, at the screen points of cards and spots.
class MouseDragTest : public ::testing::Test {
 protected:
  MouseDragTest() : app_(e2e::WindowOptions(folder_.Path() / "preferences.db")) {}

  void Frame() { app_.GetRuntime().Frame(1.0 / 60.0); }

  // A world point as SDL window coordinates: logical pixels from the top-left.
  glm::ivec2 WindowPoint(glm::vec3 world) {
    const glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    const glm::vec2 drawable(app_.GetRuntime().Device().DrawableSize());
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(app_.GetRuntime().GetWindow()->Handle(), &width, &height);
    return {static_cast<int>(screen.x * width / drawable.x),
            static_cast<int>((drawable.y - screen.y) * height / drawable.y)};
  }

  void Push(Uint32 type, glm::ivec2 at, Uint32 buttonState) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.windowID = SDL_GetWindowID(app_.GetRuntime().GetWindow()->Handle());
      event.motion.x = at.x;
      event.motion.y = at.y;
      event.motion.state = buttonState;
    } else {
      event.button.windowID = SDL_GetWindowID(app_.GetRuntime().GetWindow()->Handle());
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.clicks = 1;
      event.button.x = at.x;
      event.button.y = at.y;
    }
    SDL_PushEvent(&event);
    Frame();
  }

  // Press on `from`, move there in steps over several frames, release on `to`.
  void Drag(glm::vec3 from, glm::vec3 to) {
    const glm::ivec2 start = WindowPoint(from);
    const glm::ivec2 end = WindowPoint(to);
    Push(SDL_MOUSEBUTTONDOWN, start, 0);
    for (int step = 1; step <= 12; ++step) {
      Push(SDL_MOUSEMOTION, start + (end - start) * step / 12, SDL_BUTTON_LMASK);
    }
    Push(SDL_MOUSEBUTTONUP, end, 0);
  }

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
};

TEST_F(MouseDragTest, DraggingTheTippedCardWithTheMouseMovesItWhereTheTipSays) {
  e2e::WaitUntilAtRest(app_);
  game::TableSpot* destination = nullptr;
  std::vector<game::Card*> tip = app_.Match().solutioner->FindTip(destination);
  // Draw until the table offers a move, as a player would.
  for (int draws = 0; draws < 30 && (tip.empty() || destination == nullptr); ++draws) {
    app_.Table().tableSpots->stock->OnBuyCard();
    e2e::WaitUntilAtRest(app_);
    tip = app_.Match().solutioner->FindTip(destination);
  }
  ASSERT_FALSE(tip.empty()) << "no move on this table";
  ASSERT_NE(destination, nullptr);
  game::Card& lead = *tip.back();
  game::TableSpot* origin = lead.GetTableSpot();

  // The lead card's top strip is what shows of it when others lie on it.
  const glm::vec3 grab = lead.GetTransform().Position() + glm::vec3(0, 0.8f, 0);
  Drag(grab, destination->GetAttachingCardPosition());
  e2e::WaitUntilAtRest(app_);
  e2e::SaveScreenshot(app_, "mouse_drag.png");

  EXPECT_EQ(lead.GetTableSpot(), destination)
      << lead.ToString() << " did not reach " << destination->Object().Name();
  EXPECT_NE(lead.GetTableSpot(), origin);
  EXPECT_TRUE(lead.IsFacedUp());
  const std::vector<game::Card*> cards = destination->GetAllAttachedCards();
  for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(cards[i]->Order(), static_cast<int>(i));
}

}  // namespace
