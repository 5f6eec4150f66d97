/*
 * Builds the in-match screen on its root and joins it to the match controller. BuildGameScreen
 * adds the view handler and the screen's controller, then the helpers build the top bar, the tools
 * and the auto-complete button, store the widgets in the view and give the buttons listeners that
 * call the controller. The score animation follows the top bar because it takes the score text and
 * the glow from there. At the end the game handler receives pointers to the view, the controller
 * and the animation, which must live as long as it uses them.
 */
#include "scene/screens/BuildGameScreen.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/animation/GameScoreAnimation.h"
#include "game/screens/game/GameScreenEvents.h"
#include "game/screens/game/GameScreenViewHandler.h"
#include "game/table/GameHandler.h"
#include "scene/screens/BuildScreenNavigation.h"
#include "scene/screens/GameScreenLayout.h"
#include "scene/ui/UiArt.h"
#include "scene/ui/UiBuilder.h"

namespace scene {

namespace {

using Layout = GameScreenLayout;

// The parts of one top bar column. The group object is kept as well, so that the score column can
// take the glow as a further child.
struct Column {
  engine::ui::Text* caption = nullptr;
  engine::ui::Text* value = nullptr;
  engine::SceneObject* object = nullptr;
};

TextStyle CaptionStyle() {
  TextStyle style = TextStyle::Label();
  style.size = UiTokens::CAPTION_SIZE;
  style.horizontal = engine::ui::HorizontalAlignment::CENTER;
  style.wrap = false;
  style.color = UiTokens::BRASS;
  return style;
}

// Also the base for the count on the magic wand's badge, which overrides its colour and sizes.
TextStyle ValueStyle() {
  TextStyle style = TextStyle::Body();
  style.font = UiTokens::BOLD_FONT;
  style.size = Layout::VALUE_SIZE;
  style.wrap = false;
  return style;
}

// Columns are equally wide and stand side by side: index 2 starts at twice TOP_BAR_COLUMN_WIDTH.
// The index has to be converted to float for that product.
Column TopBarColumn(UiBuilder& bar, const std::string& name, int index) {
  Column column;
  column.object = &bar.Group(name, UiPlace::Column(Layout::TOP_BAR_COLUMN_WIDTH * static_cast<float>(index),
                                                   Layout::TOP_BAR_COLUMN_WIDTH));
  UiBuilder parts = bar.Inside(*column.object);
  column.caption =
      &parts.Text(name + " Caption", UiPlace::TopBand(Layout::CAPTION_HEIGHT, Layout::CAPTION_FROM_TOP, 0.0f),
                  CaptionStyle());
  column.value = &parts.Text(
      name + " Value", UiPlace::TopBand(Layout::VALUE_HEIGHT, Layout::VALUE_FROM_TOP, 0.0f), ValueStyle());
  return column;
}

// A bar's felt panel, reaching past the screen's edges on every side but `inner`, which is +1 for a bar
// whose inner edge is its top (the bottom panel) and -1 for one whose inner edge is its bottom.
engine::ui::Image& BarFace(UiBuilder& bar, const std::string& name, float inner) {
  // The face stretches with the bar, then grows by `past` in height and twice that in width.
  // Shifting its centre by half of `past` away from the inner edge puts the extra height on the
  // outer side alone. If `past` were 40 and `inner` +1, the face would be 40 taller and move down
  // 20: its top stays level with the bar's, and its bottom ends 40 below.
  const float past = Layout::PAST_THE_EDGE;
  engine::ui::Image& face = bar.Panel(
      name + " Face",
      {glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), {0.0f, -inner * past * 0.5f}, {2.0f * past, past}});
  // The face covers the whole bar and more, so as a raycast target it would catch touches that
  // land between the buttons.
  face.SetRaycastTarget(false);
  return face;
}

// The glow goes back through `scoreGlow` because the score animation, added later, needs it and
// not the view.
void BuildTopBar(UiBuilder& screen, game::GameScreenViewHandler& view, engine::ui::Image*& scoreGlow) {
  engine::SceneObject& bar =
      screen.Group("HUD Top Bar", UiPlace::TopBand(Layout::TOP_BAR_HEIGHT, 0.0f, 0.0f));
  UiBuilder columns = screen.Inside(bar);
  // Made before the columns so that it lies behind them.
  BarFace(columns, "HUD Top Bar", -1.0f);
  const Column score = TopBarColumn(columns, "Score", 0);
  // Behind the score's value, so that the value glows as the points arrive.
  UiBuilder scoreParts = columns.Inside(*score.object);
  // Anchored to the column's top centre and lowered to the middle of the value's band. A band that
  // starts 30 down and is 40 high would put the glow's centre 50 down.
  scoreGlow = &scoreParts.Icon("Score Glow",
                               UiPlace{{0.5f, 1.0f},
                                       {0.5f, 1.0f},
                                       {0.5f, 0.5f},
                                       {0.0f, -(Layout::VALUE_FROM_TOP + Layout::VALUE_HEIGHT * 0.5f)},
                                       Layout::SCORE_GLOW_SIZE},
                               UiArt::SCORE_GLOW, UiTokens::BRASS);
  // Invisible at rest; the score animation gets this image to light it up.
  scoreGlow->SetAlpha(0.0f);
  scoreGlow->SetRaycastTarget(false);
  // Under the caption and the value.
  scoreGlow->GetTransform().SetAsFirstSibling();
  view.scoreLabelText = score.caption;
  view.scoreText = score.value;
  const Column moves = TopBarColumn(columns, "Moves", 1);
  view.movementsLabelText = moves.caption;
  view.movementsText = moves.value;
  const Column clock = TopBarColumn(columns, "Clock", 2);
  view.timerLabelText = clock.caption;
  view.timerText = clock.value;
}

// Returns the button and writes its icon through `iconImage`. Callers pass a pointer field of the
// view there, so the call itself fills the view. `index` is the tool's slot, which ToolX turns
// into a horizontal offset.
engine::ui::Button& ToolButton(UiBuilder& tools, const std::string& name, int index, std::string_view icon,
                               engine::ui::Image*& iconImage) {
  const UiBuilder::IconButtonParts parts = tools.IconButton(
      name, UiPlace::Centre(glm::vec2(Layout::TOOL_SIZE), {Layout::ToolX(index), 0.0f}), icon);
  iconImage = parts.icon;
  return *parts.button;
}

// The three tools share one container, so switching that object off hides them together and leaves
// the menu button alone.
void BuildTools(UiBuilder& panel, game::GameScreenViewHandler& view, game::GameScreenEvents& events) {
  view.toolsContainer = &panel.Group("Tools", UiPlace::Fill());
  UiBuilder tools = panel.Inside(*view.toolsContainer);
  view.tipButton = &ToolButton(tools, "Tip Button", 0, UiArt::ICON_TIP, view.tipImage);
  // The listener refers to the controller component, not to a local, so it still works after
  // building ends, as long as the controller lives.
  view.tipButton->AddListener([&events] { events.OnTipButtonClick(); });
  view.magicWandButton =
      &ToolButton(tools, "Magic Wand Button", 1, UiArt::ICON_MAGIC_WAND, view.magicWandImage);
  view.magicWandButton->AddListener([&events] { events.OnMagicWandButtonClick(); });
  // Parts made here belong to the wand's button, so the badge moves and hides with it.
  UiBuilder wand = tools.Inside(view.magicWandButton->Object());
  engine::ui::Image& badge =
      wand.Icon("Magic Wand Badge", UiPlace::Centre(glm::vec2(Layout::BADGE_SIZE), Layout::BADGE_OFFSET),
                UiArt::BADGE, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
  badge.SetRaycastTarget(false);
  TextStyle count = ValueStyle().WithColor(UiTokens::INK);
  // The size and the minimum are equal, so the count has no smaller size to fall back to.
  count.size = Layout::BADGE_TEXT_SIZE;
  count.minimumSize = Layout::BADGE_TEXT_SIZE;
  view.magicWandRemainingQuantity =
      &wand.Inside(badge.Object()).Text("Magic Wand Uses", UiPlace::Fill(), count);
  view.magicWandRemainingQuantity->SetRaycastTarget(false);
  view.undoButton = &ToolButton(tools, "Undo Button", 2, UiArt::ICON_UNDO, view.undoImage);
  view.undoButton->AddListener([&events] { events.OnUndoButtonClick(); });
}

// The container fills the same area as the tools and starts inactive, so it can take their place
// later. The button's text goes out through `label`.
void BuildAutoComplete(UiBuilder& panel, game::GameScreenViewHandler& view, game::GameScreenEvents& events,
                       engine::ui::Text*& label) {
  view.autoCompleteContainer = &panel.Group("Auto Complete", UiPlace::Fill());
  UiBuilder holder = panel.Inside(*view.autoCompleteContainer);
  const UiBuilder::ButtonParts button = holder.Button(
      "Auto Complete Button", UiPlace::Centre(Layout::AUTO_COMPLETE_SIZE, {Layout::AUTO_COMPLETE_X, 0.0f}),
      UiBuilder::ButtonKind::PRIMARY);
  button.button->AddListener([&events] { events.OnAutoCompleteButtonClick(); });
  label = button.label;
  view.autoCompleteContainer->SetActive(false);
}

}  // namespace

GameScreenHandles BuildGameScreen(const ScreenNavigationHandles& navigation, game::PopupHandler& popupHandler,
                                  game::GameHandler& gameHandler, game::CardInputHandler& cardInputHandler,
                                  game::SongRepository* songRepository) {
  engine::SceneObject& root = navigation.Screen(game::ScreenID::GAME);
  GameScreenHandles handles;
  auto& view = root.AddComponent<game::GameScreenViewHandler>();
  handles.view = &view;
  game::GameScreenEvents& events =
      AttachScreenEvents<game::GameScreenEvents>(navigation, game::ScreenID::GAME, &popupHandler);
  handles.events = &events;
  // The controller keeps the addresses of the game and card input handlers, so both must outlive
  // this screen.
  events.gameHandler = &gameHandler;
  events.songRepository = songRepository;
  events.gameScreenViewHandler = &view;
  // The configuration screen's root has to be in `navigation` before this screen is built.
  events.configurationScreen = &navigation.Screen(game::ScreenID::CONFIG);
  events.cardInputHandler = &cardInputHandler;

  UiBuilder screen(root);
  engine::ui::Image* scoreGlow = nullptr;
  BuildTopBar(screen, view, scoreGlow);

  // Fully transparent and switched off: what the view keeps is its rect, a strip BANNER_HEIGHT
  // high along the bottom edge.
  engine::ui::Image& banner = screen.Fill("Banner", UiPlace::BottomBand(Layout::BANNER_HEIGHT, 0.0f, 0.0f),
                                          engine::Color{0, 0, 0, 0});
  banner.Object().SetActive(false);
  view.standardBannerBackground = &engine::ui::RectTransform::Of(banner.Object());
  engine::SceneObject& panel =
      screen.Group("HUD Bottom Panel", UiPlace::BottomBand(Layout::BOTTOM_PANEL_HEIGHT, 0.0f, 0.0f));
  view.bottomPanel = &engine::ui::RectTransform::Of(panel);
  UiBuilder panelParts = screen.Inside(panel);
  view.toolsBackgroundImage = &BarFace(panelParts, "HUD Bottom Panel", 1.0f);
  BuildTools(panelParts, view, events);
  engine::ui::Text* autoCompleteLabel = nullptr;
  BuildAutoComplete(panelParts, view, events, autoCompleteLabel);
  view.autoCompleteButtonText = autoCompleteLabel;
  // Beside the tools, not among them: it stays while the auto-complete button stands in for them.
  const UiBuilder::IconButtonParts menu = panelParts.IconButton(
      "Menu Button", UiPlace::Centre(glm::vec2(Layout::TOOL_SIZE), {Layout::ToolX(Layout::MENU_SLOT), 0.0f}),
      UiArt::ICON_MENU);
  menu.button->AddListener([&events] { events.OnMenuButtonClick(); });
  handles.menuButton = menu.button;
  view.menuImage = menu.icon;
  // The background is the image on the button's own object; the icon is a separate part.
  view.menuBackgroundImage = menu.button->Object().Get<engine::ui::Image>();
  // Out of sight until a match is ready.
  view.bottomPanel->SetAnchoredPosition({0.0f, -Layout::BOTTOM_PANEL_HEIGHT});

  auto& scoreAnimation = root.AddComponent<game::GameScoreAnimation>();
  scoreAnimation.hudTransform = &root.GetTransform();
  scoreAnimation.gameScoreText = view.scoreText;
  scoreAnimation.gameScoreBright = scoreGlow;
  handles.scoreAnimation = &scoreAnimation;

  // Done last, so the match controller gets a view whose widgets are already in place.
  gameHandler.gameScreenViewHandler = &view;
  gameHandler.gameScreenEvents = &events;
  gameHandler.gameScoreAnimation = &scoreAnimation;
  return handles;
}

}  // namespace scene
