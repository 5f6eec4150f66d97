/*
 * Checks where the camera stands for different screen shapes and views, and which parts of the
 * table it then shows. The tests drive the camera rig that the scene builds, on a headless device
 * whose size they choose: set the screen, start a move, run the twelve frames it takes, then
 * compare the position or project table points to pixels. Narrow screens are expected to scale a
 * base phone's placement by aspect ratio, while those wider than 3:4 fit a fixed frame of the
 * table between the interface bars. The wide-screen positions are computed here from that frame,
 * so the camera code is checked against separate arithmetic.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Euler.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/CameraAnimation.h"
#include "game/animation/CameraResolutionHandler.h"
#include "game/animation/GameAnimation.h"
#include "game/table/Foundation.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"
#include "scene/CameraRig.h"
#include "scene/TableLayout.h"
#include "scene/screens/GameScreenLayout.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Screen {
  const char* name;
  int width;
  int height;
};

// The base shape: 1080 / 2220 = 0.4864865, the ratio from which the other narrow screens' expected
// positions are scaled.
constexpr Screen PHONE_18_37{"18:37 phone", 1080, 2220};
constexpr Screen PHONE_9_16{"9:16 phone", 1080, 1920};
constexpr Screen PHONE_9_21{"9:21 phone", 1080, 2520};
constexpr Screen TABLET_3_4{"3:4 tablet", 1536, 2048};
// One pixel wider than the tablet, just enough to take the ratio over 0.75 and bring in the
// wide-screen fit.
constexpr Screen JUST_WIDER_THAN_3_4{"just wider than 3:4", 1537, 2048};
constexpr Screen DESKTOP_16_9{"1280x720 window", 1280, 720};
constexpr Screen DESKTOP_1080{"1920x1080 screen", 1920, 1080};
constexpr Screen ULTRA_WIDE{"21:9 window", 2560, 1080};

// What a wide screen fits: from just above the top row, at 7.5 + 1.05 + 0.14, to just below a pile of six
// face-down and twelve face-up cards, at 5 - 6 * 0.3 - 11 * 1 - 1.05 - 0.14, as far in front of the table as
// the top card of a full stock.
const float FRAME_TOP = 8.69f;
const float FRAME_BOTTOM = -8.99f;
// A full stock is 24 cards, so its top card lies 23 steps of 0.025, or 0.575, in front of the
// table. In front means negative z, the side the camera is on.
const float FRAME_DEPTH = 23 * 0.025f;
// The head-up display's bars on a screen, in pixels: the interface scales with the shorter side.
float TopBarPixels(const Screen& screen) {
  // On 1280x720 the bar is 720 / 1080, or two thirds, of its layout height; on 1920x1080 and
  // 2560x1080 it has the full height.
  return scene::GameScreenLayout::TOP_BAR_HEIGHT * static_cast<float>(std::min(screen.width, screen.height)) /
         1080.0f;
}
float BottomPanelPixels(const Screen& screen) {
  return scene::GameScreenLayout::BOTTOM_PANEL_HEIGHT *
         static_cast<float>(std::min(screen.width, screen.height)) / 1080.0f;
}

// On a wide screen the frame's nearest cards fill the band between the bars exactly.
glm::vec3 WideScreenPosition(const Screen& screen) {
  const float height = static_cast<float>(screen.height);
  // Both bars as shares of the screen height, so the rest can be worked out in table units.
  const float top = TopBarPixels(screen) / height;
  const float bottom = BottomPanelPixels(screen) / height;
  // Half of a vertical field of view of 49 degrees.
  const float tanHalfView = std::tan(glm::radians(24.5f));
  // Half the height the whole screen must span at the frame's depth. The frame's own half is 17.68
  // / 2 = 8.84; if the bars took a fifth of the screen, this would be 8.84 / 0.8 = 11.05.
  const float nearHalfHeight = (FRAME_TOP - FRAME_BOTTOM) / 2 / (1.0f - top - bottom);
  // A taller bottom bar puts the middle of the band above the middle of the screen, so the camera
  // moves down by the same amount to keep the frame centred in the band. The distance is measured
  // to the frame's near plane, hence FRAME_DEPTH on top to reach back to the table.
  return {0.0f, (FRAME_TOP + FRAME_BOTTOM) / 2 - nearHalfHeight * (bottom - top),
          -(nearHalfHeight / tanHalfView + FRAME_DEPTH)};
}

// The table seen through the camera the scene builds, on a headless screen whose shape a test chooses.
class CameraViewTest : public TableFixture {
 protected:
  CameraViewTest() {
    // The base fixture's camera gives up being the main one, and the inherited pointer moves to
    // the rig's camera, so the helpers below measure the camera that the animations move.
    camera->SetMain(false);
    rig = scene::BuildCameraRig(runtime.GetScene());
    camera = rig.camera;
  }

  void UseScreen(const Screen& screen) {
    // The cast is unchecked and relies on the fixture's runtime being headless.
    static_cast<engine::HeadlessRenderDevice&>(runtime.Device())
        .SetDrawableSize({screen.width, screen.height});
  }

  CameraAnimation& Animation() const { return *rig.cameraAnimation; }
  CameraResolutionHandler& Resolution() const { return *rig.cameraResolutionHandler; }
  glm::vec3 CameraPosition() const { return camera->GetTransform().Position(); }
  // The turn, in degrees, between the camera's orientation and the given Euler angles.
  float TurnFrom(const glm::vec3& degrees) const {
    // The rotation left over between the expected and the actual orientation; it is normalised
    // because its angle is read on the assumption of unit length.
    const glm::quat difference =
        glm::inverse(engine::QuatFromEuler(degrees)) * camera->GetTransform().Rotation();
    return glm::degrees(glm::angle(glm::normalize(difference)));
  }

  void EnterPlayViewOn(const Screen& screen) {
    UseScreen(screen);
    Animation().EnterIn2DMode();
    // A camera move lands on its twelfth frame, so the view is settled on return.
    Frames(12);
  }

  void DealFullTable() {
    // A fixed seed gives the same deal on every run.
    Deck::SetGameSeed(77);
    const std::vector<Card*>& cards = table.deck->Shuffle();
    // The reveal starts from the callback of the deal, and "dealt" is recorded from the callback
    // of the reveal, so that event marks the end of both.
    table.gameAnimation->DistributeCardsOnTable(cards, GetStock(), table.Piles(), nullptr, [this] {
      table.gameAnimation->RevealTopPileCards(table.Piles(), nullptr, [this] { events.push_back("dealt"); });
    });
    // Stops at the event or after 600 frames, so a deal that never finishes fails instead of
    // hanging. The events must be empty on entry, or the loop would end before the deal does.
    for (int frame = 0; frame < 600 && events.empty(); ++frame) Frames(1);
    ASSERT_THAT(events, ElementsAre("dealt"));
  }

  // The longest pile a wide screen keeps between its bars: six face-down cards under a king down to a two.
  void LayLongestOrdinaryPile() {
    Lay(PileAt(6),
        {"FIVE SPADES", "SIX SPADES", "SEVEN SPADES", "EIGHT SPADES", "NINE SPADES", "TEN SPADES",
         "KING HEARTS", "QUEEN CLUBS", "JACK DIAMONDS", "TEN CLUBS", "NINE DIAMONDS", "EIGHT CLUBS",
         "SEVEN DIAMONDS", "SIX CLUBS", "FIVE DIAMONDS", "FOUR CLUBS", "THREE DIAMONDS", "TWO CLUBS"},
        6);
  }
  // The longest pile there can be: six face-down cards under a face-up king to ace.
  void LayLongestPile() {
    LayLongestOrdinaryPile();
    // Goes on top of the eighteen cards already there, with no further face-down cards, making
    // nineteen.
    Lay(PileAt(6), {"ACE DIAMONDS"}, 0);
  }

  // A card's width on the screen, in pixels.
  float ScreenWidthOf(const Card& card) const {
    // The first two corners are the lower left and lower right, so this is the length of the
    // bottom edge.
    const std::array<glm::vec3, 4> corners = Corners(card);
    return camera->WorldToScreenPoint(corners[1]).x - camera->WorldToScreenPoint(corners[0]).x;
  }

  // The card lies wholly between the top bar and the bottom panel.
  ::testing::AssertionResult BetweenTheBars(const Card& card, const Screen& screen) const {
    for (const glm::vec3& corner : Corners(card)) {
      const glm::vec3 point = camera->WorldToScreenPoint(corner);
      // Screen y counts from the bottom, so the panel bounds the low side and the top bar the high
      // side. Half a pixel of slack is allowed there, because a card may touch a bar exactly.
      if (point.y < BottomPanelPixels(screen) - 0.5f ||
          point.y > static_cast<float>(screen.height) - TopBarPixels(screen) + 0.5f || point.x < 0 ||
          point.x > static_cast<float>(screen.width)) {
        return ::testing::AssertionFailure()
               << card.ToString() << " has a corner at " << point.x << "," << point.y << ", outside the band";
      }
    }
    return ::testing::AssertionSuccess();
  }

  // Lower left, lower right, upper right, upper left. Only the position is used, so the card is
  // taken to lie flat and unturned.
  static std::array<glm::vec3, 4> Corners(const Card& card) {
    const glm::vec3 centre = card.GetTransform().Position();
    const glm::vec2 half = scene::TableLayout::CARD_SIZE * 0.5f;
    return {centre + glm::vec3(-half.x, -half.y, 0), centre + glm::vec3(half.x, -half.y, 0),
            centre + glm::vec3(half.x, half.y, 0), centre + glm::vec3(-half.x, half.y, 0)};
  }

  bool OnScreen(const glm::vec3& world) const {
    const glm::vec3 point = camera->WorldToScreenPoint(world);
    const glm::vec2 size = camera->ScreenSize();
    // A point behind the camera can still project to coordinates inside the screen, so its depth
    // is checked too.
    return point.z > 0 && point.x >= 0 && point.x <= size.x && point.y >= 0 && point.y <= size.y;
  }

  ::testing::AssertionResult WhollyOnScreen(const Card& card) const {
    for (const glm::vec3& corner : Corners(card)) {
      if (!OnScreen(corner)) {
        const glm::vec3 point = camera->WorldToScreenPoint(corner);
        return ::testing::AssertionFailure()
               << card.ToString() << " has a corner at " << point.x << "," << point.y << ", off the screen";
      }
    }
    return ::testing::AssertionSuccess();
  }

  scene::CameraRig rig;
};

// A tolerance of 0 asks for exactly equal coordinates.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraViewTest, ThePlayViewStandsWhereTheScreenShapeWantsIt) {
  // On narrow screens the distance is 27 * base / ratio and the height 2 * ratio / base, negative
  // for the taller shapes. For 3:4 that is 27 * 0.4864865 / 0.75 = 17.5135 and 2 * 0.75 /
  // 0.4864865 = 3.0833.
  struct Case {
    Screen screen;
    glm::vec3 position;
  } const cases[] = {
      {PHONE_18_37, {0.0f, -2.0f, -27.0f}},
      {TABLET_3_4, {0.0f, 3.0833f, -17.5135f}},
      // Taller than the base: further back, and below the table's centre.
      {PHONE_9_21,
       {0.0f, -2.0f * (1080.0f / 2520.0f) / 0.4864865f, -27.0f * 0.4864865f / (1080.0f / 2520.0f)}},
      // Past 0.5 the camera stands above the table's centre.
      {PHONE_9_16, {0.0f, 2.0f * 0.5625f / 0.4864865f, -27.0f * 0.4864865f / 0.5625f}},
      // Wider than 3:4 the table's frame fills the height.
      {JUST_WIDER_THAN_3_4, WideScreenPosition(JUST_WIDER_THAN_3_4)},
      {DESKTOP_16_9, WideScreenPosition(DESKTOP_16_9)},
      {ULTRA_WIDE, WideScreenPosition(ULTRA_WIDE)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.name);
    UseScreen(c.screen);
    ExpectNear(Resolution().Camera2DPosition(), c.position);
    // Leaves the play view first, so that the move back has a real distance to cover and an early
    // arrival can be told apart.
    Animation().EnterIn3DMode();
    Frames(12);
    Animation().EnterIn2DMode();
    Frames(11);
    EXPECT_GT(glm::distance(CameraPosition(), c.position), 1e-3f) << "arrived early";
    Frames(1);
    ExpectNear(CameraPosition(), c.position);
    EXPECT_LT(TurnFrom({0, 0, 0}), 1e-3f);
  }
}

TEST_F(CameraViewTest, OnAWideScreenTheTableFillsTheBandBetweenTheBarsCentred) {
  for (const Screen& screen : {JUST_WIDER_THAN_3_4, DESKTOP_16_9, ULTRA_WIDE}) {
    SCOPED_TRACE(screen.name);
    EnterPlayViewOn(screen);
    // The points lie in the plane of the nearest cards, where the fit is exact; on the table
    // itself the same heights would fall inside the band.
    const glm::vec3 top = camera->WorldToScreenPoint({0.0f, FRAME_TOP, -FRAME_DEPTH});
    const glm::vec3 bottom = camera->WorldToScreenPoint({0.0f, FRAME_BOTTOM, -FRAME_DEPTH});
    EXPECT_NEAR(top.y, static_cast<float>(screen.height) - TopBarPixels(screen), 0.5f);
    EXPECT_NEAR(bottom.y, BottomPanelPixels(screen), 0.5f);
    EXPECT_NEAR(top.x, static_cast<float>(screen.width) / 2, 0.5f);
  }
}

TEST_F(CameraViewTest, AspectRatioFactorIsTheBaseOverTheScreensAspectRatio) {
  UseScreen(PHONE_18_37);
  EXPECT_NEAR(Resolution().AspectRatioFactor(), 1.0f, 1e-5f);
  UseScreen(TABLET_3_4);
  EXPECT_NEAR(Resolution().AspectRatioFactor(), 0.6486f, 1e-4f);
  UseScreen(DESKTOP_16_9);
  // The factor remains the plain quotient here, 0.4864865 / 1.7778 = 0.2736, although the play
  // view on this screen is fitted by the frame.
  EXPECT_NEAR(Resolution().AspectRatioFactor(), 0.4864865f / (1280.0f / 720.0f), 1e-5f);
}

TEST_F(CameraViewTest, AFullyDealtTableLiesWhollyOnEveryScreen) {
  // Dealt once for all screens: the helper waits on an empty event list, and a second call would
  // find "dealt" still in it.
  DealFullTable();
  for (const Screen& screen :
       {PHONE_18_37, PHONE_9_21, PHONE_9_16, TABLET_3_4, JUST_WIDER_THAN_3_4, DESKTOP_16_9, ULTRA_WIDE}) {
    SCOPED_TRACE(screen.name);
    EnterPlayViewOn(screen);
    for (Card* card : table.deck->GetAllCards()) EXPECT_TRUE(WhollyOnScreen(*card));
  }
}

TEST_F(CameraViewTest, TheLongestPileLiesWhollyOnThePhoneAndOnWideScreens) {
  LayLongestPile();
  ASSERT_EQ(PileAt(6).GetAllAttachedCards().size(), 19u);
  for (const Screen& screen : {PHONE_18_37, JUST_WIDER_THAN_3_4, DESKTOP_16_9, ULTRA_WIDE}) {
    SCOPED_TRACE(screen.name);
    EnterPlayViewOn(screen);
    // The nineteenth card reaches one unit below the frame that wide screens fit, so it is asked
    // to be on the screen but not clear of the bottom panel.
    for (Card* card : PileAt(6).GetAllAttachedCards()) EXPECT_TRUE(WhollyOnScreen(*card));
  }
}

TEST_F(CameraViewTest,
       OnAWideScreenTheCardsAreAsLargeAsTheHeightAllowsWithTheLongestOrdinaryPileBetweenTheBars) {
  LayLongestOrdinaryPile();
  ASSERT_EQ(PileAt(6).GetAllAttachedCards().size(), 18u);
  // When the frame reached down to the tool panel, cards were 55.1 and 36.8 pixels wide between the bars.
  struct Case {
    Screen screen;
    float cardPixels;
  } const cases[] = {{DESKTOP_1080, 64.1f}, {DESKTOP_16_9, 42.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.name);
    EnterPlayViewOn(c.screen);
    // Bars and view both scale with the screen height here, so the widths go as 1080 to 720: 64.1
    // / 1.5 = 42.7, within half a pixel of the second case.
    EXPECT_NEAR(ScreenWidthOf(*PileAt(6).GetAllAttachedCards().back()), c.cardPixels, 0.5f);
    for (Card* card : PileAt(6).GetAllAttachedCards()) EXPECT_TRUE(BetweenTheBars(*card, c.screen));
  }
}

TEST_F(CameraViewTest, TurningTheScreenMidMatchKeepsEveryCardInItsPlaceAndInView) {
  DealFullTable();
  std::vector<glm::vec3> dealt;
  for (Card* card : table.deck->GetAllCards()) dealt.push_back(card->GetTransform().Position());
  EnterPlayViewOn(PHONE_18_37);
  for (const Screen& screen : {DESKTOP_1080, TABLET_3_4, DESKTOP_16_9, PHONE_18_37}) {
    SCOPED_TRACE(screen.name);
    UseScreen(screen);
    // A single frame is enough, as a settled play view is refitted without a move.
    Frames(1);
    const std::vector<Card*>& cards = table.deck->GetAllCards();
    for (std::size_t k = 0; k < cards.size(); ++k) {
      // No tolerance: a resize may move the camera but not a card.
      ExpectNear(cards[k]->GetTransform().Position(), dealt[k], 0.0f);
      EXPECT_TRUE(WhollyOnScreen(*cards[k]));
      // Only the landscape screens are fitted between the bars; on the tablet and the phone a card
      // need only be on the screen.
      if (screen.width > screen.height) {
        EXPECT_TRUE(BetweenTheBars(*cards[k], screen));
      }
    }
  }
}

TEST_F(CameraViewTest, OnAWideScreenEitherHandSeesTheDealtTableBetweenTheBarsMirrored) {
  DealFullTable();
  for (const Screen& screen : {DESKTOP_1080, DESKTOP_16_9, ULTRA_WIDE}) {
    SCOPED_TRACE(screen.name);
    EnterPlayViewOn(screen);
    float stockX[2] = {0.0f, 0.0f};
    for (const bool rightHanded : {false, true}) {
      SCOPED_TRACE(rightHanded ? "right-handed" : "left-handed");
      TableSpots& spots = *table.tableSpots;
      // The stock, the waste and the foundations switch sides together, so the table is judged as
      // a whole for either hand.
      spots.stock->UpdateSpotOrientation(rightHanded);
      spots.waste->UpdateSpotOrientation(rightHanded);
      for (Foundation* foundation : spots.foundations) foundation->UpdateSpotOrientation(rightHanded);
      Frames(1);
      for (Card* card : table.deck->GetAllCards()) EXPECT_TRUE(BetweenTheBars(*card, screen));
      stockX[rightHanded ? 1 : 0] = camera->WorldToScreenPoint(spots.stock->GetTransform().Position()).x;
    }
    // Positions mirrored about the middle add up to the width: on 1920 pixels, 300 on one side
    // would pair with 1620 on the other.
    EXPECT_NEAR(stockX[0] + stockX[1], static_cast<float>(screen.width), 1.0f);
  }
}

TEST_F(CameraViewTest, OnATabletTheLongestPileRunsOffTheBottomAfterItsNinthFaceUpCard) {
  LayLongestPile();
  EnterPlayViewOn(TABLET_3_4);
  const std::vector<Card*> pile = PileAt(6).GetAllAttachedCards();
  // A card's rank and suit are read in the top half unit of it.
  const auto cornerShows = [this](const Card& card) {
    const glm::vec3 top =
        card.GetTransform().Position() + glm::vec3(0, scene::TableLayout::CARD_SIZE.y * 0.5f, 0);
    return OnScreen(top) && OnScreen(top - glm::vec3(0, 0.5f, 0));
  };
  // Six face-down cards and nine face-up ones make fifteen. The screen's lower edge is near y =
  // 3.08 - 17.51 * tan(24.5°) = -4.90. Card 14 is centred at 5 - 1.8 - 8 = -4.8, so its corner
  // spans -3.75 to -4.25 and shows; that of card 15 spans -4.75 to -5.25 and is cut.
  for (std::size_t k = 0; k < 15; ++k) EXPECT_TRUE(cornerShows(*pile[k])) << "card " << k;
  for (std::size_t k = 15; k < pile.size(); ++k) EXPECT_FALSE(cornerShows(*pile[k])) << "card " << k;
  // Starts at 16 because a sliver of card 15 is still visible; from here on even the top edge,
  // 1.05 above the centre, is below the screen.
  for (std::size_t k = 16; k < pile.size(); ++k) {
    EXPECT_FALSE(OnScreen(pile[k]->GetTransform().Position() + glm::vec3(0, 1.05f, 0))) << "card " << k;
  }
}

TEST_F(CameraViewTest, AResizedWindowIsFittedAgainOnTheNextFrame) {
  EnterPlayViewOn(TABLET_3_4);
  UseScreen(DESKTOP_16_9);
  Frames(1);
  ExpectNear(CameraPosition(), WideScreenPosition(DESKTOP_16_9));
  UseScreen(TABLET_3_4);
  Frames(1);
  ExpectNear(CameraPosition(), {0.0f, 3.0833f, -17.5135f});
  // The camera was placed directly, with no tween left running on it.
  EXPECT_FALSE(engine::Tweens().IsTweening(&camera->GetTransform()));
}

TEST_F(CameraViewTest, AResizeDuringTheMoveIsFittedOnceTheMoveHasLanded) {
  UseScreen(PHONE_18_37);
  Animation().EnterIn3DMode();
  Frames(12);
  Animation().EnterIn2DMode();
  Frames(5);
  // The move began with the phone's target and keeps it: 5 + 7 frames complete the twelve and land
  // there. The frame after that fits the tablet.
  UseScreen(TABLET_3_4);
  Frames(7);
  ExpectNear(CameraPosition(), {0.0f, -2.0f, -27.0f});
  Frames(1);
  ExpectNear(CameraPosition(), {0.0f, 3.0833f, -17.5135f});
}

TEST_F(CameraViewTest, AfterAResetTheCameraKeepsTheScenesPlacementWhateverTheWindowDoes) {
  // Starts in the play view, where resizes are followed, so the test shows that the reset ends
  // this.
  EnterPlayViewOn(TABLET_3_4);
  Animation().ResetCamera();
  ExpectNear(CameraPosition(), scene::TableLayout::CAMERA_POSITION, 0.0f);
  UseScreen(DESKTOP_16_9);
  Frames(2);
  UseScreen(PHONE_9_16);
  Frames(2);
  ExpectNear(CameraPosition(), scene::TableLayout::CAMERA_POSITION, 0.0f);
}

TEST_F(CameraViewTest, TheThreeDimensionalViewIsTheSameOnEveryScreen) {
  for (const Screen& screen : {PHONE_18_37, TABLET_3_4, DESKTOP_16_9}) {
    SCOPED_TRACE(screen.name);
    UseScreen(screen);
    Animation().EnterIn3DMode();
    Frames(12);
    ExpectNear(CameraPosition(), {0.0f, -15.0f, -10.0f});
    EXPECT_LT(TurnFrom({-60, 0, 0}), 1e-3f);
  }
}

TEST_F(CameraViewTest, TheCameraAlwaysTurnsTheShortWay) {
  UseScreen(PHONE_18_37);
  Animation().EnterIn3DMode();
  for (int frame = 0; frame < 12; ++frame) {
    Frames(1);
    // The view is tilted by 60 degrees, so going the short way never exceeds that; the long way
    // round would pass through 180.
    EXPECT_LE(TurnFrom({0, 0, 0}), 60.001f) << "frame " << frame;
  }
  Animation().FocusOnFoundationsBackground({-2.46f, 7.5f, 0.0f}, nullptr);
  Frames(12);
  Animation().EnterIn2DMode();
  for (int frame = 0; frame < 12; ++frame) {
    Frames(1);
    // Coming back from the backdrop view, the largest turn is its own tilt of 70 degrees.
    EXPECT_LE(TurnFrom({0, 0, 0}), 70.001f) << "frame " << frame;
  }
  EXPECT_LT(TurnFrom({0, 0, 0}), 1e-3f);
}

TEST_F(CameraViewTest, TheFoundationViewsFollowTheScreenAndReportTheirArrival) {
  const glm::vec3 centre{-2.46f, 7.5f, 0.0f};
  // On the tablet y and z are the phone's values times 0.6486, the aspect ratio factor, while x
  // stays on the foundations' centre.
  struct Case {
    const char* name;
    Screen screen;
    bool background;
    glm::vec3 rotation;
    glm::vec3 position;
  } const cases[] = {
      {"foundations on the phone", PHONE_18_37, false, {-15, 0, 0}, {-2.46f, 9.5f, -18.0f}},
      {"foundations on the tablet",
       TABLET_3_4,
       false,
       {-15, 0, 0},
       {-2.46f, 9.5f * 0.6486486f, -18.0f * 0.6486486f}},
      // On a wide screen the close views keep to the play view's distance, whatever the aspect ratio.
      {"foundations in a window",
       DESKTOP_16_9,
       false,
       {-15, 0, 0},
       {-2.46f, 9.5f * WideScreenPosition(DESKTOP_16_9).z / -27.0f,
        -18.0f * WideScreenPosition(DESKTOP_16_9).z / -27.0f}},
      {"foundations in a 21:9 window",
       ULTRA_WIDE,
       false,
       {-15, 0, 0},
       {-2.46f, 9.5f * WideScreenPosition(ULTRA_WIDE).z / -27.0f,
        -18.0f * WideScreenPosition(ULTRA_WIDE).z / -27.0f}},
      {"backdrop on the phone", PHONE_18_37, true, {-70, 0, 0}, {-2.46f, -2.5f, -8.0f}},
      {"backdrop on the tablet",
       TABLET_3_4,
       true,
       {-70, 0, 0},
       {-2.46f, -2.5f * 0.6486486f, -8.0f * 0.6486486f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An arrival left from the previous case would break the check that nothing has been reported
    // before the twelfth frame.
    events.clear();
    UseScreen(c.screen);
    auto arrived = [this] { events.push_back("arrived"); };
    if (c.background) {
      Animation().FocusOnFoundationsBackground(centre, arrived);
    } else {
      Animation().FocusOnFoundations(centre, arrived);
    }
    Frames(11);
    EXPECT_THAT(events, IsEmpty());
    Frames(1);
    EXPECT_THAT(events, ElementsAre("arrived"));
    ExpectNear(CameraPosition(), c.position);
    EXPECT_LT(TurnFrom(c.rotation), 1e-3f);
    // Puts the camera back to the scene's placement, so the next case does not start from this
    // one's view.
    Animation().ResetCamera();
  }
}

TEST_F(CameraViewTest, AMoveCutShortNeverReportsItsArrival) {
  Animation().FocusOnFoundations({0, 7.5f, 0}, [this] { events.push_back("focused"); });
  Frames(5);
  Animation().EnterIn2DMode();
  // More than twice the length of a move, so a callback that was only delayed would still be
  // caught.
  Frames(30);
  Animation().FocusOnFoundations({0, 7.5f, 0}, [this] { events.push_back("focused again"); });
  Frames(5);
  Animation().ResetCamera();
  Frames(30);
  EXPECT_THAT(events, IsEmpty());
  ExpectNear(CameraPosition(), scene::TableLayout::CAMERA_POSITION, 0.0f);
  EXPECT_LT(TurnFrom({0, 0, 0}), 1e-3f);
}

TEST_F(CameraViewTest, ResetPutsTheCameraBackAtOnceWhereTheSceneHadIt) {
  EnterPlayViewOn(TABLET_3_4);
  Animation().FocusOnFoundationsBackground({0, 7.5f, 0}, nullptr);
  Frames(12);
  Animation().ResetCamera();
  // No frame runs between the reset and this check, so the camera has to be back within the call
  // itself, and exactly.
  EXPECT_EQ(CameraPosition(), Animation().originalPosition);
  EXPECT_EQ(Animation().originalPosition, scene::TableLayout::CAMERA_POSITION);
  EXPECT_LT(TurnFrom({0, 0, 0}), 1e-3f);
}

}  // namespace
}  // namespace game::testing
