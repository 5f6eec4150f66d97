/*
 * Builds the end-of-match screen under its root object and returns pointers to the parts its
 * caller needs. BuildEndGameScreen first puts the view handler, the record animator and the
 * controller on the root, then makes the panel. The helpers create the widgets inside the panel
 * and store them in the view handler's fields as they go. The button listeners call the
 * controller, so the events and view pointers have to be set before BuildButtons runs.
 */
#include "scene/screens/BuildEndGameScreen.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ShrinkToFit.h"
#include "engine/ui/WideSidePlacement.h"
#include "game/animation/EndGameScreenAnimations.h"
#include "game/screens/endgame/EndGameScreenEvents.h"
#include "game/screens/endgame/EndGameScreenViewHandler.h"
#include "scene/screens/BuildScreenNavigation.h"
#include "scene/screens/EndGameScreenLayout.h"
#include "scene/screens/NewRecordAnimatorGraph.h"
#include "scene/ui/UiBuilder.h"

namespace scene {

namespace {

using Layout = EndGameScreenLayout;

// The two names are joined into the path "Panel/New Record" for the animator on the root, so the
// stamp has to stay a direct child of the panel under this name.
constexpr const char* PANEL_NAME = "Panel";
constexpr const char* STAMP_NAME = "New Record";

TextStyle Styled(float size, engine::Color color, engine::ui::HorizontalAlignment horizontal,
                 const char* font = UiTokens::FONT) {
  return {font, size, color, horizontal, engine::ui::VerticalAlignment::MIDDLE, false};
}

// One cell of a table row: the label column, then the best game's and this game's values.
UiPlace Cell(int column) {
  // Column 0 has a width of its own, so the formula starts at column 1: that one begins at
  // LABEL_COLUMN, and column 2 at LABEL_COLUMN + VALUE_COLUMN.
  const float from = column == 0 ? 0.0f : Layout::LABEL_COLUMN + Layout::VALUE_COLUMN * (column - 1);
  const float width = column == 0 ? Layout::LABEL_COLUMN : Layout::VALUE_COLUMN;
  return UiPlace::Column(from, width);
}

struct Row {
  engine::ui::Text* label = nullptr;
  engine::ui::Text* best = nullptr;
  engine::ui::Text* current = nullptr;
};

// Makes a group for the row and puts three texts in its cells. `size` and `valueColor` apply to
// the two values; the label keeps its own size and cream colour. This game's value is set in the
// bold font to stand out from the best game's.
Row TableRow(UiBuilder& panel, const std::string& name, float top, float height, float size,
             engine::Color valueColor) {
  UiBuilder row = panel.Inside(panel.Group(name, UiPlace::TopBand(height, top, Layout::PADDING)));
  Row texts;
  texts.label =
      &row.Text(name + " Label", Cell(0),
                Styled(UiTokens::LABEL_SIZE, UiTokens::CREAM, engine::ui::HorizontalAlignment::LEFT));
  texts.best =
      &row.Text(name + " Best", Cell(1), Styled(size, valueColor, engine::ui::HorizontalAlignment::CENTER));
  texts.current =
      &row.Text(name + " Current", Cell(2),
                Styled(size, valueColor, engine::ui::HorizontalAlignment::CENTER, UiTokens::BOLD_FONT));
  return texts;
}

void BuildTable(UiBuilder& panel, game::EndGameScreenViewHandler& view) {
  // The heading row uses the same cells as the rows under it, so the headings line up with their
  // values.
  const Row head = TableRow(panel, "Heads", Layout::HEAD_TOP, Layout::HEAD_HEIGHT, UiTokens::CAPTION_SIZE,
                            UiTokens::BRASS);
  view.bestGameLabel = head.best;
  view.currentGameLabel = head.current;
  const float body = UiTokens::BODY_SIZE;
  const Row moves = TableRow(panel, "Moves", Layout::ROWS_TOP, Layout::ROW_HEIGHT, body, UiTokens::CREAM);
  view.movementsLabel = moves.label;
  view.bestGameMovementsText = moves.best;
  view.currentGameMovementsText = moves.current;
  // Rows follow each other without a gap: Moves starts at ROWS_TOP, Time one ROW_HEIGHT below it
  // and Score two. A further row would start at three, and whatever lies beneath the table would
  // have to make room.
  const Row time = TableRow(panel, "Time", Layout::ROWS_TOP + Layout::ROW_HEIGHT, Layout::ROW_HEIGHT, body,
                            UiTokens::CREAM);
  view.timeLabel = time.label;
  view.bestGameTimeText = time.best;
  view.currentGameTimeText = time.current;
  const Row score = TableRow(panel, "Score", Layout::ROWS_TOP + 2 * Layout::ROW_HEIGHT, Layout::ROW_HEIGHT,
                             body, UiTokens::CREAM);
  view.scoreLabel = score.label;
  view.bestGameScoreText = score.best;
  view.currentGameScoreText = score.current;
}

// Anchors split the ribbon by width: the label has 0 to 0.5, the points 0.5 to 0.8 and the unit
// 0.8 to 1. The points are aligned right and the unit left, so the number and its unit meet at the
// 0.8 mark however many digits the bonus has.
void BuildBonus(UiBuilder& panel, game::EndGameScreenViewHandler& view) {
  engine::ui::Image& ribbon = panel.Fill(
      "Bonus Ribbon", UiPlace::TopBand(Layout::BONUS_HEIGHT, Layout::BONUS_TOP, 0.0f), UiTokens::BRASS);
  UiBuilder parts = panel.Inside(ribbon.Object());
  // The pivot is on the left edge, so moving by PADDING and narrowing by PADDING insets the left
  // side alone; the right side stays at the middle of the ribbon.
  view.bonusRibbonText = &parts.Text(
      "Bonus Label",
      {{0.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.5f}, {Layout::PADDING, 0.0f}, {-Layout::PADDING, 0.0f}},
      Styled(UiTokens::HEADING_SIZE, UiTokens::INK, engine::ui::HorizontalAlignment::LEFT,
             UiTokens::BOLD_FONT));
  view.bonusScore = &parts.Text("Bonus Points",
                                {{0.5f, 0.0f}, {0.8f, 1.0f}, {1.0f, 0.5f}, glm::vec2(0.0f), glm::vec2(0.0f)},
                                Styled(UiTokens::HEADING_SIZE, UiTokens::INK,
                                       engine::ui::HorizontalAlignment::RIGHT, UiTokens::BOLD_FONT));
  // Starts SPACE_S after the 0.8 mark, and the width gives up that same SPACE_S plus PADDING, so
  // the text ends PADDING short of the ribbon's right edge.
  view.bonusScoreLabel =
      &parts.Text("Bonus Unit",
                  {{0.8f, 0.0f},
                   {1.0f, 1.0f},
                   {0.0f, 0.5f},
                   {UiTokens::SPACE_S, 0.0f},
                   {-UiTokens::SPACE_S - Layout::PADDING, 0.0f}},
                  Styled(UiTokens::LABEL_SIZE, UiTokens::INK, engine::ui::HorizontalAlignment::LEFT));
  view.bonusMessage = &panel.Text(
      "Bonus Message", UiPlace::TopBand(Layout::MESSAGE_HEIGHT, Layout::MESSAGE_TOP, Layout::PADDING),
      Styled(UiTokens::CAPTION_SIZE, UiTokens::CREAM, engine::ui::HorizontalAlignment::CENTER));
}

// Both anchors are on the panel's top right corner and the pivot is the stamp's centre, so
// STAMP_INSET is the distance from that corner to the centre, and the tilt turns the stamp about
// its middle.
void BuildStamp(UiBuilder& panel, game::EndGameScreenViewHandler& view) {
  // At the title ribbon's right end, clear of the title and of the values under it.
  engine::ui::Image& stamp = panel.Fill(STAMP_NAME,
                                        {{1.0f, 1.0f},
                                         {1.0f, 1.0f},
                                         {0.5f, 0.5f},
                                         {-Layout::STAMP_INSET.x, -Layout::STAMP_INSET.y},
                                         Layout::STAMP_SIZE},
                                        UiTokens::CARD_RED);
  stamp.Object().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, Layout::STAMP_TILT_DEGREES});
  // A child of the stamp, so it tilts and hides with it.
  view.newRecordText = &panel.Inside(stamp.Object())
                            .Text("New Record Text", UiPlace::Fill(UiTokens::SPACE_XS),
                                  Styled(UiTokens::LABEL_SIZE, UiTokens::CREAM,
                                         engine::ui::HorizontalAlignment::CENTER, UiTokens::BOLD_FONT));
  // Hidden until a record is set: the mark's animator shows it.
  stamp.Object().SetActive(false);
}

void BuildButtons(UiBuilder& panel, EndGameScreenHandles& handles) {
  UiBuilder row = panel.Inside(
      panel.Group("Buttons", UiPlace::TopBand(Layout::BUTTON_HEIGHT, Layout::BUTTONS_TOP, Layout::PADDING)));
  const float third = 1.0f / 3.0f;
  // A place is a third of the row, narrowed by SPACE_S around its centre. Half a space comes off
  // at either side, which leaves a full SPACE_S between neighbours. Column 1, for example, has the
  // anchors 1/3 and 2/3.
  auto place = [third](int column) {
    return UiPlace{{third * column, 0.0f},
                   {third * (column + 1), 1.0f},
                   glm::vec2(0.5f),
                   glm::vec2(0.0f),
                   {-UiTokens::SPACE_S, 0.0f}};
  };
  const auto exit = row.Button("Exit Button", place(0), UiBuilder::ButtonKind::SECONDARY);
  const auto restart = row.Button("Restart Button", place(1), UiBuilder::ButtonKind::SECONDARY);
  const auto newGame = row.Button("New Game Button", place(2), UiBuilder::ButtonKind::PRIMARY);
  // The listeners refer to the controller itself rather than to `handles`, which is a local of the
  // caller and gone once the screen is built. The controller has to live as long as the buttons
  // can be clicked.
  game::EndGameScreenEvents& events = *handles.events;
  exit.button->AddListener([&events] { events.OnExitGameButtonClick(); });
  restart.button->AddListener([&events] { events.OnRestartGameButtonClick(); });
  newGame.button->AddListener([&events] { events.OnNewGameButtonClick(); });
  handles.view->exitButtonText = exit.label;
  handles.view->restartButtonText = restart.label;
  handles.view->newGameButtonText = newGame.label;
  handles.exitButton = exit.button;
  handles.restartButton = restart.button;
  handles.newGameButton = newGame.button;
}

}  // namespace

EndGameScreenHandles BuildEndGameScreen(const ScreenNavigationHandles& navigation,
                                        game::PopupHandler& popupHandler,
                                        game::GameScreenEvents& gameScreenEvents,
                                        game::CardInputHandler& cardInputHandler) {
  engine::SceneObject& root = navigation.Screen(game::ScreenID::END_GAME);
  EndGameScreenHandles handles;
  // The view and the record mark before the controller, which looks them up when it is made.
  handles.view = &root.AddComponent<game::EndGameScreenViewHandler>();
  root.AddComponent<engine::Animator>(
      NewRecordAnimatorGraph::Make(std::string(PANEL_NAME) + "/" + STAMP_NAME));
  root.AddComponent<game::EndGameScreenAnimations>();
  handles.events =
      &AttachScreenEvents<game::EndGameScreenEvents>(navigation, game::ScreenID::END_GAME, &popupHandler);
  // These two links are set once the controller exists, so it can't use them while it is being
  // made.
  handles.events->gameScreenEvents = &gameScreenEvents;
  handles.events->cardInputHandler = &cardInputHandler;

  UiBuilder screen(root);
  engine::ui::Image& panelImage = screen.Panel(
      PANEL_NAME, UiPlace::Bottom({Layout::PANEL_WIDTH, Layout::PANEL_HEIGHT}, Layout::PANEL_BOTTOM));
  // Both components go on the panel's object, the parent of the widgets that follow, so the
  // contents go along with it.
  panelImage.Object().AddComponent<engine::ui::ShrinkToFit>(Layout::PANEL_HEIGHT_SHARE);
  panelImage.Object().AddComponent<engine::ui::WideSidePlacement>(
      engine::ui::WideSidePlacement::Wide{Layout::WIDE_MIN_ASPECT, engine::ui::WideSidePlacement::Side::LEFT,
                                          Layout::WIDE_MARGIN, Layout::WIDE_WIDTH_SHARE});
  UiBuilder panel = screen.Inside(panelImage.Object());
  engine::ui::Image& title = panel.Fill(
      "Title Ribbon", UiPlace::TopBand(Layout::TITLE_HEIGHT, Layout::TITLE_TOP, 0.0f), UiTokens::BRASS);
  handles.view->youWinLabel =
      &panel.Inside(title.Object())
           .Text("Title", UiPlace::Fill(),
                 Styled(UiTokens::TITLE_SIZE, UiTokens::INK, engine::ui::HorizontalAlignment::CENTER,
                        UiTokens::BOLD_FONT));
  BuildTable(panel, *handles.view);
  BuildBonus(panel, *handles.view);
  BuildButtons(panel, handles);
  // Comes last so that the stamp is the panel's last child and is drawn over the title ribbon.
  BuildStamp(panel, *handles.view);
  return handles;
}

}  // namespace scene
