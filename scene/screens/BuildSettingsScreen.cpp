/*
 * Builds the settings screen from the root down: view handler, controller, dim layer, panel,
 * scroll view, and then the sections of the list from top to bottom. Each section function adds
 * its own view component and stores the widgets it makes twice where needed, in that view for the
 * screen's own code and in the handles for the caller. Sections reach the main view through the
 * handles, so the handles' view must be set before they are built. Button listeners keep
 * references to the two controllers, which must therefore outlive the buttons.
 */
#include "scene/screens/BuildSettingsScreen.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HeightFollowsContent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/screens/controls/CustomToggle.h"
#include "game/screens/controls/UISelector.h"
#include "game/screens/game/GameScreenEvents.h"
#include "game/screens/settings/ConfigurationHelpSectionViewHandler.h"
#include "game/screens/settings/ConfigurationScreenEvents.h"
#include "game/screens/settings/ConfigurationScreenViewHandler.h"
#include "game/screens/settings/ConfigurationSettingsSectionViewHandler.h"
#include "game/screens/settings/ConfigurationVersionSectionViewHandler.h"
#include "game/screens/settings/MatchActionsView.h"
#include "game/screens/settings/VisualConfigurationView.h"
#include "game/screens/settings/VisualPreviewer.h"
#include "game/settings/ConfigurationHandler.h"
#include "scene/screens/BuildScreenNavigation.h"
#include "scene/screens/SettingsScreenLayout.h"
#include "scene/ui/UiArt.h"
#include "scene/ui/UiBuilder.h"

namespace scene {

namespace {

using Layout = SettingsScreenLayout;

// Zero alpha gives the scroll view's viewport an image and a rect without painting over the panel
// behind it.
constexpr engine::Color CLEAR{1.0f, 1.0f, 1.0f, 0.0f};
// As a tint, white leaves a picture's own colours as they are.
constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// A part of the list whose height follows what it holds; hidden rows leave no gap.
engine::SceneObject& Stack(UiBuilder& list, const std::string& name, float spacing) {
  // The row starts with no height; the fit set on the next line makes it grow to its rows plus the
  // spacing between them. Without that fit the section would keep a height of zero inside the
  // outer list.
  engine::ui::VerticalLayoutGroup& group = list.VerticalGroup(name, UiPlace::Row(0.0f), spacing, {});
  group.SetFitHeightToContent(true);
  return group.Object();
}

// Sets the look and the object's name only, not the wording. The text is returned so that the
// caller can store it in the view that owns the heading.
engine::ui::Text& Heading(UiBuilder& section, const std::string& name) {
  TextStyle style = TextStyle::Label();
  style.font = UiTokens::BOLD_FONT;
  style.size = UiTokens::HEADING_SIZE;
  style.color = UiTokens::BRASS;
  style.wrap = false;
  return section.Text(name + " Heading", UiPlace::Row(Layout::HEADING_HEIGHT), style);
}

// A row of the list with its label on the left and a divider along its foot.
UiBuilder::RowParts Row(UiBuilder& section, const std::string& name, float slotWidth) {
  UiBuilder::RowParts row = section.ListRow(name, Layout::ROW_HEIGHT, slotWidth);
  // The divider is a child of the row, not of the section, so a row that is switched off takes its
  // line with it and the list does not count the line as a row of its own.
  section.Inside(*row.row).Fill(name + " Divider", UiPlace::BottomBand(Layout::DIVIDER, 0.0f, 0.0f),
                                Layout::DIVIDER_COLOR);
  return row;
}

// Gives back two things: the toggle as the result, and the label through the reference, which
// callers point straight at a field of their view.
game::CustomToggle* SwitchRow(UiBuilder& section, const std::string& name, engine::ui::Text*& label) {
  const UiBuilder::RowParts row = Row(section, name, Layout::SWITCH_SLOT);
  label = row.label;
  return section.Inside(*row.slot).CustomSwitch(name + " Switch", UiPlace::Fill()).toggle;
}

// The label and the value are separate texts, so the wording can change with the language while
// the number is set on its own.
void BuildSeedRow(UiBuilder& section, game::ConfigurationSettingsSectionViewHandler& view) {
  const UiBuilder::RowParts row = Row(section, "Game Seed", Layout::SEED_SLOT);
  view.gameSeedLabelText = row.label;
  TextStyle value = TextStyle::Label();
  value.font = UiTokens::BOLD_FONT;
  value.horizontal = engine::ui::HorizontalAlignment::RIGHT;
  value.wrap = false;
  view.gameSeedValueText = &section.Inside(*row.slot).Text("Game Seed Value", UiPlace::Fill(), value);
  // Shown only over a match in a development build, where the controller asks for it.
  row.row->SetActive(false);
}

// Segments on a rail; each segment's own picture is its highlight, shown only on the chosen one.
game::UISelector& BuildTabs(UiBuilder& visual, SettingsScreenHandles& handles,
                            game::VisualConfigurationView& view) {
  engine::SceneObject& rail = visual.Group("Visual Tabs", UiPlace::Row(Layout::TABS_HEIGHT));
  auto& railImage = rail.AddComponent<engine::ui::Image>();
  railImage.SetSprite(UiArt::Require(UiArt::SELECTOR_RAIL));
  railImage.SetNineSliceBorders(UiArt::PILL_BORDERS);
  UiBuilder tabs = visual.Inside(rail);
  // Pointers to the view's label fields, so the loop can fill them by tab number. The order is
  // background, face, back, and it must match the order of the choice lists in BuildVisual, or a
  // tab would be named after another tab's choices.
  engine::ui::Text** labels[] = {&view.tableBackgroundTabLabel, &view.cardFaceTabLabel,
                                 &view.cardBackTabLabel};
  for (int tab = 0; tab < 3; ++tab) {
    const std::string name = "Visual Tab " + std::to_string(tab + 1);
    // Each segment starts at its index in thirds and is one third wide: tab 0 covers 0 to 1/3, tab
    // 1 covers 1/3 to 2/3 and tab 2 the rest. A fourth tab would need the loop bound, both
    // divisors and the handle arrays changed together.
    engine::SceneObject& segment =
        tabs.Group(name, UiPlace::Column(static_cast<float>(tab) / 3.0f, 1.0f / 3.0f));
    auto& highlight = segment.AddComponent<engine::ui::Image>();
    highlight.SetSprite(UiArt::Require(UiArt::SELECTOR_SEGMENT));
    highlight.SetNineSliceBorders(UiArt::PILL_BORDERS);
    // Hidden by alpha rather than by switching the object off, because the button and the label
    // live on and under the same object and must stay active.
    highlight.SetAlpha(0.0f);
    handles.tabButtons[static_cast<std::size_t>(tab)] = &segment.AddComponent<engine::ui::Button>();
    // One line: a long word shrinks rather than breaking off its last letters.
    TextStyle label = TextStyle::ButtonLabel(UiTokens::CREAM);
    label.size = UiTokens::LABEL_SIZE;
    label.wrap = false;
    *labels[tab] = &tabs.Inside(segment).Text(name + " Label", UiPlace::Fill(UiTokens::SPACE_XS), label);
  }
  // Two colours are needed because the chosen label lies on its highlight while the others lie on
  // the bare rail.
  view.chosenTabTextColor = UiTokens::INK;
  view.otherTabTextColor = UiTokens::CREAM;
  // After its buttons: it collects them when it is made.
  return rail.AddComponent<game::UISelector>();
}

// The card starts with plain white art at a fixed size, its centre moved sideways by x from the
// middle of the preview.
engine::ui::Image& PreviewCard(UiBuilder& preview, const std::string& name, float x) {
  engine::ui::Image& card =
      preview.Icon(name, UiPlace::Centre(Layout::PREVIEW_CARD, {x, 0.0f}), UiArt::WHITE, WHITE);
  // Whatever picture is put in later is stretched to the card's size, so the three cards stay
  // equal even if their art has different proportions.
  card.SetPreserveAspect(false);
  return card;
}

// Two nested rects make the border: the outer one is filled with the frame colour and the inner
// table is inset by the frame's width, leaving a rim of colour visible around it.
void BuildPreview(UiBuilder& visual, game::VisualConfigurationView& view) {
  engine::ui::Image& frame =
      visual.Fill("Visual Preview", UiPlace::Row(Layout::PREVIEW_HEIGHT), Layout::PREVIEW_FRAME_COLOR);
  frame.SetRaycastTarget(false);
  engine::SceneObject& table =
      visual.Inside(frame.Object()).Group("Visual Preview Table", UiPlace::Fill(Layout::PREVIEW_FRAME));
  // The pictures are square: drawn square and cut to the frame, they keep their grain.
  table.AddComponent<engine::ui::RectClip>();
  auto& previewer = table.AddComponent<game::VisualPreviewer>();
  UiBuilder parts = visual.Inside(table);
  // The side is the width of the list's content, so both pictures span the preview from edge to
  // edge, and what stands out above and below is clipped.
  const glm::vec2 square(Layout::CONTENT_WIDTH);
  // Creation order is drawing order here: background, the pattern over it, the two backs, and the
  // face last so that it lies over the backs where they meet.
  previewer.tableBackground = &parts.Fill("Preview Background", UiPlace::Centre(square), WHITE);
  previewer.tableBackgroundPattern = &parts.Fill("Preview Pattern", UiPlace::Centre(square), WHITE);
  previewer.leftCardBackPreview = &PreviewCard(parts, "Preview Left Back", -Layout::PREVIEW_BACK_X);
  previewer.rightCardBackPreview = &PreviewCard(parts, "Preview Right Back", Layout::PREVIEW_BACK_X);
  previewer.cardFacePreview = &PreviewCard(parts, "Preview Face", 0.0f);
  for (engine::ui::Image* picture : {previewer.tableBackground, previewer.tableBackgroundPattern})
    picture->SetRaycastTarget(false);
  view.visualPreviewer = &previewer;
}

// One tab's choices in lines of thumbnails. Each button's own picture is its brass ring, shown only on
// the chosen one; the thumbnail lies inside it.
template <class Select>
game::UISelector& BuildChoices(UiBuilder& visual, const std::string& name,
                               const std::vector<std::shared_ptr<engine::Sprite>>& thumbnails,
                               std::vector<engine::ui::Button*>& buttons, Select select) {
  // With no thumbnails the loop below does nothing, and the result is a selector with no buttons.
  // The buttons vector is appended to, so it has to arrive empty for button i to stand for type i.
  const int count = static_cast<int>(thumbnails.size());
  engine::SceneObject& grid = visual.Group(name, UiPlace::Row(Layout::GridHeight(count)));
  UiBuilder cells = visual.Inside(grid);
  for (int index = 0; index < count; ++index) {
    const std::string cell = name + " " + std::to_string(index);
    const glm::vec2 centre = Layout::ThumbnailCentre(index, count);
    // Anchored to the grid's top left corner with the pivot in the middle, so the position is the
    // cell's centre measured from that corner. The cell is larger than the thumbnail by one ring
    // width on each side: with a ring of 4, say, it is 8 wider and 8 taller, and the inset picture
    // comes out at exactly the thumbnail's size.
    engine::SceneObject& choice = cells.Group(cell, {{0.0f, 1.0f},
                                                     {0.0f, 1.0f},
                                                     glm::vec2(0.5f),
                                                     centre,
                                                     Layout::THUMBNAIL + glm::vec2(2.0f * Layout::RING)});
    auto& ring = choice.AddComponent<engine::ui::Image>();
    ring.SetColor(UiTokens::BRASS);
    ring.SetAlpha(0.0f);
    auto& button = choice.AddComponent<engine::ui::Button>();
    // Both values are copied into the listener, since the loop variable is gone by the time the
    // button is pressed.
    button.AddListener([select, index] { select(index); });
    buttons.push_back(&button);
    engine::ui::Image& picture =
        cells.Inside(choice).Fill(cell + " Thumbnail", UiPlace::Fill(Layout::RING), WHITE);
    // The sprite can be null, as for a card face whose sheet is empty; the cell and its button are
    // still made, so later indices do not shift.
    picture.SetSprite(thumbnails[static_cast<std::size_t>(index)]);
    picture.SetRaycastTarget(false);
  }
  // Added once the cells exist, for the same reason as the tabs' selector: it gathers the buttons
  // when it is made.
  return grid.AddComponent<game::UISelector>();
}

// Makes the visual part of the settings section. The section's view and the nested visual view
// both need the same labels and selector, so each pointer is stored in the nested view first and
// then copied to the section's.
void BuildVisual(UiBuilder& section, SettingsScreenHandles& handles,
                 game::ConfigurationSettingsSectionViewHandler& settings,
                 const game::ConfigurationHandler& themes, game::ConfigurationScreenEvents& events) {
  engine::SceneObject& container = Stack(section, "Visual", Layout::VISUAL_GAP);
  settings.visualContainer = &container;
  auto& view = container.AddComponent<game::VisualConfigurationView>();
  handles.visual = &view;
  settings.visualConfigurationView = &view;
  UiBuilder visual = section.Inside(container);
  view.visualLabel = &Heading(visual, "Visual");
  settings.visualText = view.visualLabel;
  view.tabsSelector = &BuildTabs(visual, handles, view);
  settings.visualTabsSelector = view.tabsSelector;
  settings.tableBackgroundTabText = view.tableBackgroundTabLabel;
  settings.cardFrontTabText = view.cardFaceTabLabel;
  settings.cardBackTabText = view.cardBackTabLabel;
  BuildPreview(visual, view);

  std::vector<std::shared_ptr<engine::Sprite>> backgrounds;
  // Types are asked for from 0 upwards until the first null, so they must be numbered without
  // gaps: if type 2 were missing, type 3 and beyond would not be offered.
  for (int type = 0; const game::BackgroundStyle* style = themes.GetBackgroundeStyle(type); ++type)
    backgrounds.push_back(style->Preview);
  std::vector<std::shared_ptr<engine::Sprite>> faces;
  // A face is shown by the first sprite of its sheet. An empty sheet adds a null entry instead of
  // being skipped, which keeps the position in the list equal to the type's value.
  for (int type = 0; const game::CardFaceStyle* style = themes.GetCardFaceStyle(type); ++type)
    faces.push_back(style->CardFaceSpriteSheet.empty() ? nullptr : style->CardFaceSpriteSheet.front());
  std::vector<std::shared_ptr<engine::Sprite>> backs;
  for (int type = 0; const game::CardBackStyle* style = themes.GetCardBackStyle(type); ++type)
    backs.push_back(style->CardBack);

  // Index 0 is the first tab in both the selectors and the handles. The cast back to the enum is
  // valid because the list was gathered in type order from 0: pressing the third thumbnail sends
  // type 2.
  view.visualSelectors[0] = &BuildChoices(
      visual, "Background Choices", backgrounds, handles.choiceButtons[0],
      [&events](int type) { events.OnTableBackgroundSelected(static_cast<game::BackgroundType>(type)); });
  view.visualSelectors[1] = &BuildChoices(
      visual, "Card Face Choices", faces, handles.choiceButtons[1],
      [&events](int type) { events.OnCardFaceSelected(static_cast<game::CardFaceType>(type)); });
  view.visualSelectors[2] = &BuildChoices(
      visual, "Card Back Choices", backs, handles.choiceButtons[2],
      [&events](int type) { events.OnCardBackSelected(static_cast<game::CardBackType>(type)); });
}

// Adds the switches, the seed row and the visual part in the order in which they appear. The rows
// are stacked, so moving a call moves the row on the screen.
void BuildSettingsSection(UiBuilder& list, SettingsScreenHandles& handles, game::ConfigurationHandler& themes,
                          game::ConfigurationScreenEvents& events) {
  engine::SceneObject& object = Stack(list, "Settings Section", Layout::ROW_GAP);
  auto& view = object.AddComponent<game::ConfigurationSettingsSectionViewHandler>();
  handles.view->configurationSettingsSectionViewHandler = &view;
  UiBuilder section = list.Inside(object);
  view.headerText = &Heading(section, "Settings");
  // SwitchRow writes the label into the view, and the toggle it returns goes to both the handles
  // and the view, so the two always start out with the same object.
  view.moveByTouchToggle = handles.moveByTouchToggle =
      SwitchRow(section, "Move By Touch", view.moveByTouchText);
  view.rightHandedModeToggle = handles.rightHandedModeToggle =
      SwitchRow(section, "Right Handed", view.rightHandedModeText);
  view.soundEffectsToggle = handles.soundEffectsToggle =
      SwitchRow(section, "Sound Effects", view.soundFXText);
  view.backgroundMusicToggle = handles.backgroundMusicToggle =
      SwitchRow(section, "Background Music", view.musicText);
  // While this row is hidden it takes no space, so the spacer after it follows the music switch
  // directly. The stack adds its own gap on both sides of the spacer, which makes the distance
  // VISUAL_GAP plus twice ROW_GAP.
  BuildSeedRow(section, view);
  // A little air between the switches and the visual choices' heading.
  section.Group("Visual Gap", UiPlace::Row(Layout::VISUAL_GAP));
  BuildVisual(section, handles, view, themes, events);
}

// Takes the scroll view's object as well, because the help view keeps a pointer to it; the
// viewport must therefore exist before this is called.
void BuildHelpSection(UiBuilder& list, SettingsScreenHandles& handles,
                      game::ConfigurationScreenEvents& events, engine::SceneObject& scrollView) {
  engine::SceneObject& object = Stack(list, "Help Section", UiTokens::SPACE_S);
  auto& view = object.AddComponent<game::ConfigurationHelpSectionViewHandler>();
  handles.view->configurationHelpSectionViewHandler = &view;
  view.scrollView = &scrollView;
  UiBuilder section = list.Inside(object);
  view.headerText = &Heading(section, "Help");
  // The button sits in a holder row of its own height, so the list lays out the holder and the
  // button keeps its own width in the centre.
  engine::SceneObject& holder = section.Group("Rules Row", UiPlace::Row(Layout::RULES_BUTTON.y));
  const UiBuilder::ButtonParts rules = section.Inside(holder).Button(
      "Rules Button", UiPlace::Centre(Layout::RULES_BUTTON), UiBuilder::ButtonKind::SECONDARY);
  rules.button->AddListener([&events] { events.OnRulesButtonClick(); });
  view.rulesText = rules.label;
  handles.rulesButton = rules.button;
}

// The value text is created without wording; only its place and style are settled here, and the
// view holds the pointer through which it can be filled.
void BuildVersionSection(UiBuilder& list, SettingsScreenHandles& handles) {
  engine::SceneObject& object = Stack(list, "Version Section", 0.0f);
  auto& view = object.AddComponent<game::ConfigurationVersionSectionViewHandler>();
  handles.view->configurationVersionSectionViewHandler = &view;
  UiBuilder section = list.Inside(object);
  view.headerText = &Heading(section, "Version");
  TextStyle value = TextStyle::Label();
  value.wrap = false;
  view.versionText = &section.Text("Version Value", UiPlace::Row(Layout::HEADING_HEIGHT), value);
}

engine::ui::Button& ActionButton(UiBuilder& row, const std::string& name, int index,
                                 UiBuilder::ButtonKind kind, engine::ui::Text*& label) {
  // The anchor and pivot are at the left edge, so x is where the button begins. With a width of
  // 200 and a gap of 10, say, the three buttons begin at 0, 210 and 420. The row must be at least
  // three widths and two gaps wide to hold them.
  const float x = static_cast<float>(index) * (Layout::ACTION_WIDTH + Layout::ACTIONS_GAP);
  const UiBuilder::ButtonParts parts = row.Button(
      name,
      {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, {Layout::ACTION_WIDTH, UiTokens::BUTTON_HEIGHT}},
      kind);
  label = parts.label;
  return *parts.button;
}

// These buttons call the game screen's controller, not this screen's, since they act on the match.
// The reference is kept in the listeners, so that controller must live as long as this screen.
void BuildMatchActions(UiBuilder& list, SettingsScreenHandles& handles, game::GameScreenEvents& game) {
  engine::SceneObject& object = list.Group("Match Actions", UiPlace::Row(UiTokens::BUTTON_HEIGHT));
  auto& view = object.AddComponent<game::MatchActionsView>();
  handles.view->matchActionsView = &view;
  UiBuilder row = list.Inside(object);
  using Kind = UiBuilder::ButtonKind;
  handles.quitButton = &ActionButton(row, "Quit Button", 0, Kind::SECONDARY, view.exitLabel);
  handles.quitButton->AddListener([&game] { game.OnExitGameButtonClick(); });
  handles.restartButton = &ActionButton(row, "Restart Button", 1, Kind::SECONDARY, view.restartLabel);
  handles.restartButton->AddListener([&game] { game.OnRestartGameButtonClick(); });
  // The one primary button of the three; the other two are built as secondary.
  handles.newGameButton = &ActionButton(row, "New Game Button", 2, Kind::PRIMARY, view.newGameLabel);
  handles.newGameButton->AddListener([&game] { game.OnNewGameButtonClick(); });
}

}  // namespace

// Needs a navigation whose CONFIG root has already been made. The handles returned are plain
// pointers to components and objects in the scene, so copying them is cheap, but they are valid
// only while those objects exist.
SettingsScreenHandles BuildSettingsScreen(const ScreenNavigationHandles& navigation,
                                          game::PopupHandler& popupHandler,
                                          game::ConfigurationHandler& configurationHandler,
                                          game::GameScreenEvents& gameScreenEvents) {
  engine::SceneObject& root = navigation.Screen(game::ScreenID::CONFIG);
  SettingsScreenHandles handles;
  // Before the controller, which looks it up when it is made.
  handles.view = &root.AddComponent<game::ConfigurationScreenViewHandler>();
  handles.events =
      &AttachScreenEvents<game::ConfigurationScreenEvents>(navigation, game::ScreenID::CONFIG, &popupHandler);
  // Set after the component has been added, so code that runs while the controller is being made
  // cannot use it yet.
  handles.events->configurationHandler = &configurationHandler;
  // Refers to the component itself and not to the local handles, so the listeners that capture it
  // stay valid after this function returns.
  game::ConfigurationScreenEvents& events = *handles.events;

  UiBuilder screen(root);
  // Made before the panel so that it is drawn behind it.
  screen.Fill("Dim", UiPlace::Fill(), UiTokens::DIM);
  // As tall as the list it holds, up to the screen's edges less a margin.
  engine::ui::Image& panelImage =
      screen.Panel("Settings Panel", UiPlace::Centre({Layout::PANEL_WIDTH, 0.0f}));
  handles.panel = &panelImage.Object();
  UiBuilder panel = screen.Inside(panelImage.Object());

  TextStyle title = TextStyle::PopupTitle();
  title.size = UiTokens::TITLE_SIZE;
  // The title is kept in from the sides by the close button's size and a small space, so a long
  // title cannot run under the button.
  handles.view->titleText = &panel.Text(
      "Settings Title",
      UiPlace::TopBand(Layout::TITLE_HEIGHT, 0.0f, UiTokens::ICON_BUTTON_SIZE + UiTokens::SPACE_XS), title);
  // Half of what the bar's height leaves over is used as the distance from both the top and the
  // right. A bar of 100 with a button of 60 gives 20, which centres the button in the bar and
  // keeps the corner even.
  const UiBuilder::IconButtonParts close = panel.IconButton(
      "Settings Close Button",
      UiPlace::TopRight(glm::vec2(UiTokens::ICON_BUTTON_SIZE),
                        glm::vec2((Layout::TITLE_HEIGHT - UiTokens::ICON_BUTTON_SIZE) * 0.5f)),
      UiArt::ICON_CLOSE);
  // Closing goes through the same method as the back input, so both ways of leaving the screen
  // behave alike.
  close.button->AddListener([&events] { events.OnInputBack(); });
  handles.closeButton = close.button;

  // Fills the panel below the title bar, less the padding. These same amounts are added to the
  // content's height further down, so a change here has to be made there too.
  engine::ui::Image& viewport =
      panel.Fill("Settings Scroll View",
                 UiPlace::MiddleBand(Layout::TITLE_HEIGHT, Layout::PADDING, Layout::PADDING), CLEAR);
  handles.scrollView = &viewport.Object().AddComponent<engine::ui::ScrollView>();
  UiBuilder scrolled = panel.Inside(viewport.Object());
  // Starts with no height at the top of the viewport and grows with its sections, so the beginning
  // of the list is what shows first.
  engine::ui::VerticalLayoutGroup& content =
      scrolled.VerticalGroup("Settings Content", UiPlace::TopBand(0.0f, 0.0f, 0.0f), Layout::SECTION_GAP, {});
  content.SetFitHeightToContent(true);
  engine::ui::RectTransform& contentRect = engine::ui::RectTransform::Of(content.Object());
  handles.scrollView->SetContent(&contentRect);
  // The extra height is the title bar plus the bottom padding, which is what the viewport leaves
  // out. With a bar of 100, padding of 20 and content of 600, the panel becomes 720 and the
  // viewport exactly 600, so nothing needs to scroll until the margin limits the panel.
  panelImage.Object().AddComponent<engine::ui::HeightFollowsContent>(
      contentRect, Layout::TITLE_HEIGHT + Layout::PADDING, Layout::PANEL_MARGIN);
  UiBuilder list = scrolled.Inside(content.Object());
  // The order of these four calls is the order of the sections in the list.
  BuildSettingsSection(list, handles, configurationHandler, events);
  BuildHelpSection(list, handles, events, viewport.Object());
  BuildVersionSection(list, handles);
  BuildMatchActions(list, handles, gameScreenEvents);
  return handles;
}

}  // namespace scene
