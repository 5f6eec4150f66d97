/*
 * Builds the main menu on its root: a layered sky with a city, a column with the logo, the play
 * options and the play button, and a bottom row for settings and statistics. BuildMainScreen adds
 * the view handler and the controller first, since the listeners made by the helpers call that
 * controller. The helpers then create the widgets from back to front and store them in the view
 * and in the returned handles. The view receives both the morning and the night colours, so it can
 * change the look without building anything again.
 */
#include "scene/screens/BuildMainScreen.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShrinkToFit.h"
#include "engine/ui/Text.h"
#include "game/screens/controls/UIDrawModeSelector.h"
#include "game/screens/main/MainScreenEvents.h"
#include "game/screens/main/MainScreenViewHandler.h"
#include "scene/screens/BuildScreenNavigation.h"
#include "scene/screens/MainLogos.h"
#include "scene/screens/MainScreenLayout.h"
#include "scene/ui/UiArt.h"
#include "scene/ui/UiBuilder.h"

namespace scene {

namespace {

using Layout = MainScreenLayout;

// As a tint, white leaves a picture's own colours unchanged.
constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// A picture as wide as the city is drawn, centred `copy` widths from the middle, so that side copies
// carry the city on across a landscape screen.
UiPlace CityCopy(int copy, float height) {
  // The width comes from the height and the picture's aspect. With a height of 300 and an aspect
  // of 2, a picture is 600 wide, copy -1 is centred at -600 and copy 1 at 600, so neighbours meet
  // edge to edge.
  const float width = height * Layout::SKYLINE_ASPECT;
  return {
      {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {width * static_cast<float>(copy), 0.0f}, {width, height}};
}

// A picture stretched over its place: the sky and its layers are drawn to be stretched.
engine::ui::Image& Picture(UiBuilder& parent, const std::string& name, const UiPlace& place,
                           std::string_view sprite, engine::Color color = WHITE) {
  engine::ui::Image& image = parent.Icon(name, place, sprite, color);
  image.SetPreserveAspect(false);
  return image;
}

// The order of creation is the order of drawing: the sky, then the glow and the stars over it,
// then the city in front of them.
void BuildSky(UiBuilder& screen, game::MainScreenViewHandler& view) {
  view.screenBackground = &Picture(screen, "Sky", UiPlace::Fill(), UiArt::MAIN_SKY);
  view.horizonGlow = &Picture(screen, "Horizon Glow", UiPlace::BottomBand(Layout::GLOW_HEIGHT, 0.0f, 0.0f),
                              UiArt::MAIN_SKY_GLOW);
  view.nightStars =
      &Picture(screen, "Stars", UiPlace::TopBand(Layout::STARS_HEIGHT, 0.0f, 0.0f), UiArt::MAIN_STARS);
  view.morningThemeColor = Layout::MORNING_SKY;
  view.nightThemeColor = Layout::NIGHT_SKY;
  view.morningGlowColor = Layout::MORNING_GLOW;
  view.nightGlowColor = Layout::NIGHT_GLOW;
  engine::SceneObject& city = screen.Group("City", UiPlace::BottomBand(Layout::SKYLINE_HEIGHT, 0.0f, 0.0f));
  // Sits on the group that holds the skylines and the windows, so they shrink as one and stay
  // lined up.
  city.AddComponent<engine::ui::ShrinkToFit>(Layout::CITY_HEIGHT_SHARE);
  UiBuilder streets = screen.Inside(city);
  // Both ends are included: two copies a side would give -2 to 2, five skylines with copy 0 in the
  // middle.
  for (int copy = -Layout::CITY_COPIES_EACH_SIDE; copy <= Layout::CITY_COPIES_EACH_SIDE; ++copy) {
    // The side copies go into the view's list too, so a tint can reach the whole city and not just
    // its middle.
    view.cityImages.push_back(&Picture(streets, "Skyline " + std::to_string(copy),
                                       CityCopy(copy, Layout::SKYLINE_HEIGHT), UiArt::MAIN_SKYLINE));
  }
  view.nightCityTint = Layout::NIGHT_CITY;
  view.cityNightWindows =
      &Picture(streets, "Night Windows", CityCopy(0, Layout::SKYLINE_HEIGHT), UiArt::MAIN_WINDOWS);
  // The side windows are children of the middle ones. The view holds the middle picture alone, and
  // switching that object on or off takes the others with it.
  UiBuilder windows = streets.Inside(view.cityNightWindows->Object());
  for (int copy = -Layout::CITY_COPIES_EACH_SIDE; copy <= Layout::CITY_COPIES_EACH_SIDE; ++copy) {
    // Copy 0 is the parent picture made above.
    if (copy == 0) continue;
    // Measured from the centre of the middle windows, not from the city's bottom edge as in
    // CityCopy. The picture size and the whole-width steps are the same, so each set of windows
    // lands on its own skyline. Change one formula and the other has to follow.
    Picture(windows, "Night Windows " + std::to_string(copy),
            {glm::vec2(0.5f),
             glm::vec2(0.5f),
             glm::vec2(0.5f),
             {Layout::SKYLINE_HEIGHT * Layout::SKYLINE_ASPECT * static_cast<float>(copy), 0.0f},
             {Layout::SKYLINE_HEIGHT * Layout::SKYLINE_ASPECT, Layout::SKYLINE_HEIGHT}},
            UiArt::MAIN_WINDOWS);
  }
}

// Takes the top before the height, the reverse of TopBand. Both are floats, so swapped arguments
// would still compile.
UiPlace ColumnBand(float top, float height) { return UiPlace::TopBand(height, top, 0.0f); }

void BuildDrawModes(UiBuilder& column, MainScreenHandles& handles, game::MainScreenEvents& events) {
  UiBuilder::HighlightRowParts row =
      column.HighlightRow("Draw Mode", ColumnBand(Layout::SELECTOR_TOP, Layout::SELECTOR_HEIGHT), 2);
  // The selector belongs on the row, which is reached as the parent of its first button. This
  // relies on HighlightRow placing the buttons directly under the row.
  auto& selector =
      row.buttons[0]->Object().GetTransform().Parent()->Object().AddComponent<game::UIDrawModeSelector>();
  selector.drawOneSelector = row.highlights[0];
  selector.drawThreeSelector = row.highlights[1];
  handles.view->drawModeSelector = &selector;
  handles.view->drawOneModeText = row.labels[0];
  handles.view->drawThreeModeText = row.labels[1];
  handles.view->chosenModeTextColor = UiTokens::INK;
  handles.view->otherModeTextColor = UiTokens::CREAM;
  handles.drawOneButton = row.buttons[0];
  handles.drawThreeButton = row.buttons[1];
  // Both buttons call the same method; the argument tells the modes apart, 1 for the first button
  // and 3 for the second.
  row.buttons[0]->AddListener([&events] { events.OnDrawOneModeSelected(1); });
  row.buttons[1]->AddListener([&events] { events.OnDrawOneModeSelected(3); });
}

// A label with a switch at its right end, on a panel of the column.
void BuildSwitchRow(UiBuilder& column, const std::string& name, float top, engine::ui::Text*& label,
                    game::CustomToggle*& toggle) {
  engine::ui::Image& row = column.Panel(name + " Row", ColumnBand(top, Layout::VEGAS_ROW_HEIGHT));
  UiBuilder parts = column.Inside(row.Object());
  // The label starts SPACE_L in from the left and gives up the switch's width plus three SPACE_L.
  // One of those is its own inset, one the switch's margin and one the gap between the two. With a
  // space of 20 and a switch 80 wide, the label ends 120 before the row's right edge and the
  // switch begins at 100.
  label = &parts.Text(name + " Label",
                      {{0.0f, 0.0f},
                       {1.0f, 1.0f},
                       {0.0f, 0.5f},
                       {UiTokens::SPACE_L, 0.0f},
                       {-(UiTokens::SWITCH_WIDTH + 3.0f * UiTokens::SPACE_L), 0.0f}},
                      TextStyle::Label());
  // Like `label`, `toggle` refers to a pointer of the caller, so the assignment fills the view's
  // field directly.
  toggle = parts
               .CustomSwitch(name + " Switch", {{1.0f, 0.5f},
                                                {1.0f, 0.5f},
                                                {1.0f, 0.5f},
                                                {-UiTokens::SPACE_L, 0.0f},
                                                {UiTokens::SWITCH_WIDTH, UiTokens::SWITCH_HEIGHT}})
               .toggle;
}

void BuildPlay(UiBuilder& column, MainScreenHandles& handles, game::MainScreenEvents& events) {
  // Hangs from the column's top centre. PLAY_TOP is the distance down to the button's top edge,
  // negated because y grows upwards.
  const UiPlace place{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -Layout::PLAY_TOP}, Layout::PLAY_SIZE};
  const UiBuilder::ButtonParts play = column.Button("Play Button", place, UiBuilder::ButtonKind::PRIMARY);
  play.button->AddListener([&events] { events.OnSingleplayerButtonClick(); });
  handles.view->singleplayerButtonText = play.label;
  handles.view->singlePlayerButton = &engine::ui::RectTransform::Of(play.button->Object());
  handles.playButton = play.button;
}

// Along the bottom edge, over the city: the ways to the settings and the statistics.
void BuildBottomRow(UiBuilder& screen, MainScreenHandles& handles, game::MainScreenEvents& events) {
  engine::SceneObject& row = screen.Group(
      "Bottom Buttons", UiPlace::BottomBand(UiTokens::ICON_BUTTON_SIZE, UiTokens::SPACE_L, 0.0f));
  handles.view->bottomButtons = &engine::ui::RectTransform::Of(row);
  // The buttons share this size and stand BOTTOM_BUTTON_X to the left and right of the row's
  // centre, so they stay symmetric at any screen width.
  const glm::vec2 size(UiTokens::ICON_BUTTON_SIZE);
  const UiBuilder::IconButtonParts settings = screen.Inside(row).IconButton(
      "Settings Button", UiPlace::Centre(size, {-Layout::BOTTOM_BUTTON_X, 0.0f}), UiArt::ICON_SETTINGS);
  settings.button->AddListener([&events] { events.OnConfigButtonClick(); });
  handles.settingsButton = settings.button;
  const UiBuilder::IconButtonParts stats = screen.Inside(row).IconButton(
      "Stats Button", UiPlace::Centre(size, {Layout::BOTTOM_BUTTON_X, 0.0f}), UiArt::ICON_STATISTICS);
  stats.button->AddListener([&events] { events.OnStatsButtonClick(); });
  handles.statsButton = stats.button;
}

}  // namespace

MainScreenHandles BuildMainScreen(const ScreenNavigationHandles& navigation, game::PopupHandler& popupHandler,
                                  game::GameScreenEvents& gameScreenEvents) {
  engine::SceneObject& root = navigation.Screen(game::ScreenID::MAIN);
  MainScreenHandles handles;
  // Before the controller, which looks it up when it is made.
  handles.view = &root.AddComponent<game::MainScreenViewHandler>();
  handles.events =
      &AttachScreenEvents<game::MainScreenEvents>(navigation, game::ScreenID::MAIN, &popupHandler);
  // The game screen's controller has to exist before this screen is built, and to outlive its use
  // here.
  handles.events->gameScreenEvents = &gameScreenEvents;
  handles.view->logoResources = MainLogos();

  UiBuilder screen(root);
  BuildSky(screen, *handles.view);
  // Both anchors are the same point, so the column keeps its fixed size and its centre stays at
  // the COLUMN_CENTRE share of the screen's height.
  engine::SceneObject& column = screen.Group("Main Column", {{0.5f, Layout::COLUMN_CENTRE},
                                                             {0.5f, Layout::COLUMN_CENTRE},
                                                             glm::vec2(0.5f),
                                                             glm::vec2(0.0f),
                                                             {Layout::COLUMN_WIDTH, Layout::COLUMN_HEIGHT}});
  column.AddComponent<engine::ui::ShrinkToFit>(Layout::COLUMN_HEIGHT_SHARE);
  UiBuilder parts = screen.Inside(column);
  // The side margin is half of what the logo leaves free: a column 600 wide and a logo of 500
  // would give 50 on either side, so the band is exactly as wide as the logo.
  handles.view->logo = &Picture(
      parts, "Logo",
      UiPlace::TopBand(Layout::LOGO_SIZE.y, 0.0f, (Layout::COLUMN_WIDTH - Layout::LOGO_SIZE.x) * 0.5f),
      UiArt::LOGO_ENGLISH);
  // Reverses what Picture has just set: unlike the sky's layers, the logo must not be stretched.
  handles.view->logo->SetPreserveAspect(true);
  BuildDrawModes(parts, handles, *handles.events);
  BuildSwitchRow(parts, "Vegas", Layout::VEGAS_ROW_TOP, handles.view->vegasModeText,
                 handles.view->vegasToggle);
  BuildSwitchRow(parts, "Winnable Deals", Layout::WINNABLE_ROW_TOP, handles.view->winnableDealsText,
                 handles.view->winnableDealsToggle);
  BuildPlay(parts, handles, *handles.events);
  BuildBottomRow(screen, handles, *handles.events);
  return handles;
}

}  // namespace scene
