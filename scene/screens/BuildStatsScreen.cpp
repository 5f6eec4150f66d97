/*
 * Fills the statistics screen's root object with its view handler, its events controller and the
 * widgets, and returns pointers to the parts a caller needs. Control runs one way: the two
 * components are made first, then each label and value is built and its pointer written into a
 * field of the view, and the two buttons call back into the events object. The statistic rows
 * share one builder, so the table of rows alone decides which statistic stands on which line.
 */
#include "scene/screens/BuildStatsScreen.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/ShrinkToFit.h"
#include "game/screens/stats/StatsScreenEvents.h"
#include "game/screens/stats/StatsScreenViewHandler.h"
#include "scene/screens/BuildScreenNavigation.h"
#include "scene/screens/StatsScreenLayout.h"
#include "scene/ui/UiArt.h"
#include "scene/ui/UiBuilder.h"

namespace scene {

namespace {

using Layout = StatsScreenLayout;

// The members are references to the view's own pointer fields. Assigning through them, even from a
// const Row, sets the field in the view; plain pointer members would set a copy and leave the
// view's field as it was.
struct Row {
  engine::ui::Text*& label;
  engine::ui::Text*& value;
};

void BuildRow(UiBuilder& panel, int index, const Row& row) {
  // Rows are placed by index alone: row 0 starts at ROWS_TOP and row 3 starts three row heights
  // below it, with no gap between them.
  const float top = Layout::ROWS_TOP + static_cast<float>(index) * Layout::ROW_HEIGHT;
  const std::string name = "Stat " + std::to_string(index);
  engine::SceneObject& band = panel.Group(name, UiPlace::TopBand(Layout::ROW_HEIGHT, top, Layout::PADDING));
  UiBuilder cells = panel.Inside(band);
  // Rows 0, 2, 4, 6 and 8 get a white fill at 5 percent opacity, so neighbouring rows can be told
  // apart without divider lines.
  if (index % 2 == 0) cells.Fill(name + " Shade", UiPlace::Fill(), {1.0f, 1.0f, 1.0f, 0.05f});
  TextStyle label = TextStyle::Label();
  label.wrap = false;
  // The label is moved right by SPACE_S and made narrower by the same amount, so its right edge
  // stays at LABEL_SHARE, where the value's cell begins, and the two texts do not share any width.
  row.label = &cells.Text(name + " Label",
                          {{0.0f, 0.0f},
                           {Layout::LABEL_SHARE, 1.0f},
                           {0.0f, 0.5f},
                           {UiTokens::SPACE_S, 0.0f},
                           {-UiTokens::SPACE_S, 0.0f}},
                          label);
  // Copied after wrapping is turned off, so the value stays on one line too.
  TextStyle value = label;
  value.font = UiTokens::BOLD_FONT;
  value.size = UiTokens::BODY_SIZE;
  value.horizontal = engine::ui::HorizontalAlignment::RIGHT;
  row.value = &cells.Text(name + " Value",
                          {{Layout::LABEL_SHARE, 0.0f},
                           {1.0f, 1.0f},
                           {1.0f, 0.5f},
                           {-UiTokens::SPACE_S, 0.0f},
                           {-UiTokens::SPACE_S, 0.0f}},
                          value);
}

}  // namespace

StatsScreenHandles BuildStatsScreen(const ScreenNavigationHandles& navigation,
                                    game::PopupHandler& popupHandler) {
  engine::SceneObject& root = navigation.Screen(game::ScreenID::STATS);
  StatsScreenHandles handles;
  // Before the controller, which looks it up when it is made.
  handles.view = &root.AddComponent<game::StatsScreenViewHandler>();
  handles.events =
      &AttachScreenEvents<game::StatsScreenEvents>(navigation, game::ScreenID::STATS, &popupHandler);
  game::StatsScreenViewHandler& view = *handles.view;
  game::StatsScreenEvents& events = *handles.events;

  UiBuilder screen(root);
  screen.Fill("Dim", UiPlace::Fill(), UiTokens::DIM);
  engine::ui::Image& panelImage =
      screen.Panel("Stats Panel", UiPlace::Centre({Layout::PANEL_WIDTH, Layout::PANEL_HEIGHT}));
  panelImage.Object().AddComponent<engine::ui::ShrinkToFit>(Layout::PANEL_HEIGHT_SHARE);
  UiBuilder panel = screen.Inside(panelImage.Object());

  TextStyle title = TextStyle::PopupTitle();
  title.size = UiTokens::TITLE_SIZE;
  // The side inset is the width of an icon button plus a small gap, which keeps a long title from
  // running under the close button.
  view.statsTitle = &panel.Text(
      "Stats Title",
      UiPlace::TopBand(Layout::TITLE_HEIGHT, 0.0f, UiTokens::ICON_BUTTON_SIZE + UiTokens::SPACE_XS), title);
  // Half of what the title band's height leaves over the button's size is used as the margin,
  // which centres the button vertically in the band and keeps it equally far from the right edge.
  const UiBuilder::IconButtonParts close = panel.IconButton(
      "Stats Close Button",
      UiPlace::TopRight(glm::vec2(UiTokens::ICON_BUTTON_SIZE),
                        glm::vec2((Layout::TITLE_HEIGHT - UiTokens::ICON_BUTTON_SIZE) * 0.5f)),
      UiArt::ICON_CLOSE);
  // The capture refers to the component itself, not to the local handles, so the callback stays
  // usable after this function returns, for as long as the component lives.
  close.button->AddListener([&events] { events.OnCloseButtonClick(); });
  handles.closeButton = close.button;

  // The order here is the order on the screen, top to bottom. A new statistic needs a label and a
  // value field in the view, a line here and a higher Layout::ROWS.
  const Row rows[] = {
      {view.victoriesLabel, view.victories},
      {view.bestTimeLabel, view.bestTime},
      {view.TotalTimeLabel, view.TotalTime},
      {view.averageTimeLabel, view.averageTime},
      {view.fewestMovementsLabel, view.fewestMovements},
      {view.victoriesWithoutUndoLabel, view.victoriesWithoutUndo},
      {view.victoriesWithoutMagicWandLabel, view.victoriesWithoutMagicWand},
      {view.victoriesWithoutTipLabel, view.victoriesWithoutTip},
      {view.bestScoreLabel, view.bestScore},
  };
  // The loop below counts to Layout::ROWS, so a shorter table would be read past its end and a
  // longer one would lose its last rows.
  static_assert(std::size(rows) == Layout::ROWS);
  for (int index = 0; index < Layout::ROWS; ++index) BuildRow(panel, index, rows[index]);

  const UiBuilder::ButtonParts reset = panel.Button("Reset Stats Button",
                                                    {{0.5f, 1.0f},
                                                     {0.5f, 1.0f},
                                                     {0.5f, 1.0f},
                                                     {0.0f, -Layout::RESET_TOP},
                                                     {Layout::RESET_WIDTH, Layout::RESET_HEIGHT}},
                                                    UiBuilder::ButtonKind::SECONDARY);
  reset.button->AddListener([&events] { events.OnResetStatsButtonClick(); });
  view.resetStatsLabel = reset.label;
  handles.resetButton = reset.button;
  return handles;
}

}  // namespace scene
