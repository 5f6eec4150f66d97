/*
 * Builds five hidden popup layouts on one canvas and wires their buttons. Each builder starts with
 * BuildFrame, which makes a full-screen dim and a panel, then puts a view and an events component
 * on the layout's root, fills the panel and stores the text and field pointers in the view. Button
 * presses go to the events component, while taps on the dim go to the handler shared by all five.
 * BuildPopups makes that handler before the layouts, since their listeners refer to it, and writes
 * the form texts once the views they go to exist.
 */
#include "scene/popups/BuildPopups.h"

#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PopIn.h"
#include "game/localization/GameStrings.h"
#include "game/screens/popups/DebugModePopupUIHandler.h"
#include "game/screens/popups/PopupEvents.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/screens/popups/SendSuggestionPopupEvents.h"
#include "game/screens/popups/SendSuggestionPopupUIHandler.h"
#include "scene/popups/PopupLayout.h"
#include "scene/ui/UiArt.h"
#include "scene/ui/UiBuilder.h"

namespace scene {

namespace {

using Layout = PopupLayout;
using Kind = UiBuilder::ButtonKind;

// A layout's frame: the dim that catches taps beside the panel, and the panel that pops in.
struct Frame {
  engine::SceneObject* layout = nullptr;
  engine::SceneObject* panel = nullptr;
};

// Both parts go inside the layout's root, so switching the root off hides them together. The
// panel's width is fixed at 900, so a layout chooses just its height.
Frame BuildFrame(UiBuilder& layer, const std::string& name, float panelHeight, game::PopupHandler& handler) {
  Frame frame;
  frame.layout = &layer.Group(name, UiPlace::Fill());
  UiBuilder parts = layer.Inside(*frame.layout);
  engine::ui::Image& dim = parts.Fill(name + " Dim", UiPlace::Fill(), UiTokens::DIM);
  // The listener keeps a reference to the handler, so the handler must live as long as this
  // button. It sits on the same canvas that holds the layouts.
  dim.Object().AddComponent<engine::ui::Button>().AddListener(
      [&handler] { handler.OnPopupBackgroundClick(); });
  engine::ui::Image& panel =
      parts.Panel(name + " Panel", UiPlace::Centre({Layout::PANEL_WIDTH, panelHeight}));
  panel.Object().AddComponent<engine::ui::PopIn>();
  frame.panel = &panel.Object();
  return frame;
}

engine::ui::Text& Title(UiBuilder& panel, const std::string& name) {
  return panel.Text(name + " Title",
                    UiPlace::TopBand(Layout::TITLE_HEIGHT, Layout::PADDING, Layout::TITLE_SIDE_MARGIN),
                    TextStyle::PopupTitle());
}

// Capturing the reference parameter refers to the events component itself, not to the parameter,
// so the listener stays valid after this function returns, for as long as the layout keeps that
// component.
void CloseControl(UiBuilder& panel, const std::string& name, game::PopupEvents& events) {
  panel
      .IconButton(name + " Close", UiPlace::TopRight(glm::vec2(Layout::CLOSE_SIZE), glm::vec2(0.0f)),
                  UiArt::ICON_CLOSE)
      .button->AddListener([&events] { events.OnCloseButtonClick(); });
}

// The positive button on the right, the negative on the left; each label goes to the view.
void ButtonPair(UiBuilder& panel, const std::string& name, game::PopupUIHandler& view,
                game::PopupEvents& events) {
  // The two widths and BUTTON_GAP add up to the panel's width less its two paddings, and
  // PairButtonX shifts each button from the middle by half a width plus half a gap.
  const glm::vec2 size{Layout::PAIR_BUTTON_WIDTH, Layout::BUTTON_HEIGHT};
  const auto negative =
      panel.Button(name + " Negative", UiPlace::Bottom(size, Layout::PADDING, Layout::PairButtonX(false)),
                   Kind::SECONDARY);
  negative.button->AddListener([&events] { events.OnNegativeButtonClick(); });
  const auto positive = panel.Button(
      name + " Positive", UiPlace::Bottom(size, Layout::PADDING, Layout::PairButtonX(true)), Kind::PRIMARY);
  positive.button->AddListener([&events] { events.OnPositiveButtonClick(); });
  view.popupNegativeButton = negative.label;
  view.popupPositiveButton = positive.label;
}

// One centred positive button.
UiBuilder::ButtonParts SingleButton(UiBuilder& panel, const std::string& name, game::PopupUIHandler& view,
                                    game::PopupEvents& events) {
  const auto button = panel.Button(
      name + " Positive",
      UiPlace::Bottom({Layout::SINGLE_BUTTON_WIDTH, Layout::BUTTON_HEIGHT}, Layout::PADDING), Kind::PRIMARY);
  button.button->AddListener([&events] { events.OnPositiveButtonClick(); });
  view.popupPositiveButton = button.label;
  // Returned because the suggestion form also hands the button itself to its view, not just the
  // label.
  return button;
}

// The texts and the presses of a layout live on its root, where the popups look them up.
template <class View, class Events>
std::pair<View*, Events*> Handlers(engine::SceneObject& layout) {
  // The braces are evaluated left to right, so the view is on the object before the events
  // component is added.
  return {&layout.AddComponent<View>(), &layout.AddComponent<Events>()};
}

engine::SceneObject& BuildQuestion(UiBuilder& layer, game::PopupHandler& handler) {
  const std::string name = "YesNo Popup";
  const Frame frame = BuildFrame(layer, name, Layout::QUESTION_HEIGHT, handler);
  auto [view, events] = Handlers<game::PopupUIHandler, game::PopupEvents>(*frame.layout);
  UiBuilder panel = layer.Inside(*frame.panel);
  view->popupTitle = &Title(panel, name);
  // The band's insets repeat the terms of QUESTION_HEIGHT above and below the message, which
  // leaves it MESSAGE_HEIGHT, 330 pixels. Changing an inset here without the same change there
  // squeezes or stretches the message.
  view->popupMessage =
      &panel.Text(name + " Message",
                  UiPlace::MiddleBand(Layout::PADDING + Layout::TITLE_HEIGHT + Layout::GAP,
                                      Layout::PADDING + Layout::BUTTON_HEIGHT + Layout::GAP, Layout::PADDING),
                  TextStyle::Body());
  ButtonPair(panel, name, *view, *events);
  CloseControl(panel, name, *events);
  return *frame.layout;
}

engine::SceneObject& BuildNotice(UiBuilder& layer, game::PopupHandler& handler) {
  const std::string name = "OK Popup";
  const Frame frame = BuildFrame(layer, name, Layout::QUESTION_HEIGHT, handler);
  auto [view, events] = Handlers<game::PopupUIHandler, game::PopupEvents>(*frame.layout);
  UiBuilder panel = layer.Inside(*frame.panel);
  view->popupTitle = &Title(panel, name);
  view->popupMessage =
      &panel.Text(name + " Message",
                  UiPlace::MiddleBand(Layout::PADDING + Layout::TITLE_HEIGHT + Layout::GAP,
                                      Layout::PADDING + Layout::BUTTON_HEIGHT + Layout::GAP, Layout::PADDING),
                  TextStyle::Body());
  SingleButton(panel, name, *view, *events);
  CloseControl(panel, name, *events);
  return *frame.layout;
}

// Has neither title nor buttons, so the message is the one field of the view filled here and there
// is no press for the events component to receive. A tap on the dim still reaches the handler.
engine::SceneObject& BuildLoading(UiBuilder& layer, game::PopupHandler& handler) {
  const std::string name = "Loading Popup";
  const Frame frame = BuildFrame(layer, name, Layout::LOADING_HEIGHT, handler);
  auto [view, events] = Handlers<game::PopupUIHandler, game::PopupEvents>(*frame.layout);
  view->popupMessage =
      &layer.Inside(*frame.panel).Text(name + " Message", UiPlace::Fill(Layout::PADDING), TextStyle::Body());
  return *frame.layout;
}

// A form row: its label on the left, its control in the slot on the right.
UiBuilder::RowParts FormRow(UiBuilder& rows, const std::string& name, float slotWidth) {
  return rows.ListRow(name, Layout::FORM_ROW_HEIGHT, slotWidth);
}

// The view is the debug form's own type, which ButtonPair takes through its PopupUIHandler base;
// the fields for the seed and the switch are filled here.
engine::SceneObject& BuildGameSeed(UiBuilder& layer, game::PopupHandler& handler) {
  const std::string name = "GameSeed Popup";
  const Frame frame = BuildFrame(layer, name, Layout::SEED_HEIGHT, handler);
  auto [view, events] = Handlers<game::DebugModePopupUIHandler, game::PopupEvents>(*frame.layout);
  UiBuilder panel = layer.Inside(*frame.panel);
  view->popupTitle = &Title(panel, name);
  // The band has room for two rows of 132 and one FORM_ROW_GAP, the same terms as in SEED_HEIGHT.
  // A third row needs that height raised as well.
  engine::ui::VerticalLayoutGroup& form = panel.VerticalGroup(
      name + " Form",
      UiPlace::MiddleBand(Layout::PADDING + Layout::TITLE_HEIGHT + Layout::GAP,
                          Layout::PADDING + Layout::BUTTON_HEIGHT + Layout::GAP, Layout::PADDING),
      Layout::FORM_ROW_GAP, {});
  UiBuilder rows = panel.Inside(form.Object());
  const auto seedRow = FormRow(rows, name + " Seed", Layout::SEED_FIELD_WIDTH);
  view->gameSeedText = seedRow.label;
  const auto field = rows.Inside(*seedRow.slot).InputField(name + " Seed Field", UiPlace::Fill());
  field.field->SetContentType(engine::ui::InputContentType::INTEGER);
  view->inputField = field.field;
  const auto switchRow = FormRow(rows, name + " AutoComplete", UiTokens::SWITCH_WIDTH);
  view->autoCompleteText = switchRow.label;
  view->alwaysAutoCompletableToggle =
      rows.Inside(*switchRow.slot).Switch(name + " Switch", UiPlace::Fill()).toggle;
  // Called once both rows are in the group, so that the arrangement takes them in.
  form.Arrange();
  ButtonPair(panel, name, *view, *events);
  CloseControl(panel, name, *events);
  return *frame.layout;
}

// Unlike the other builders it also writes to the handles, so that callers can reach this form's
// view and events directly.
engine::SceneObject& BuildSuggestion(UiBuilder& layer, game::PopupHandler& handler, PopupHandles& handles) {
  const std::string name = "Suggestion Popup";
  const Frame frame = BuildFrame(layer, name, Layout::SUGGESTION_HEIGHT, handler);
  auto [view, events] =
      Handlers<game::SendSuggestionPopupUIHandler, game::SendSuggestionPopupEvents>(*frame.layout);
  UiBuilder panel = layer.Inside(*frame.panel);
  view->popupTitle = &Title(panel, name);
  // With the insets taken off SUGGESTION_HEIGHT, 180 for the message, 110 for the email and 170
  // for the suggestion remain, 460 in all, plus the two gaps between them. The top inset uses
  // FORM_ROW_GAP where the other layouts use GAP, and the height formula does the same.
  engine::ui::VerticalLayoutGroup& form = panel.VerticalGroup(
      name + " Form",
      UiPlace::MiddleBand(Layout::PADDING + Layout::TITLE_HEIGHT + Layout::FORM_ROW_GAP,
                          Layout::PADDING + Layout::BUTTON_HEIGHT + Layout::GAP, Layout::PADDING),
      Layout::FORM_ROW_GAP, {});
  UiBuilder rows = panel.Inside(form.Object());
  view->popupMessage =
      &rows.Text(name + " Message", UiPlace::Row(Layout::SUGGESTION_MESSAGE_HEIGHT), TextStyle::Body());
  const auto email = rows.InputField(name + " Email", UiPlace::Row(Layout::EMAIL_FIELD_HEIGHT));
  view->EmailInput = email.field;
  view->emailPlaceholder = email.placeholder;
  const auto suggestion =
      rows.InputField(name + " Suggestion", UiPlace::Row(Layout::SUGGESTION_FIELD_HEIGHT));
  view->SuggestionInput = suggestion.field;
  view->suggestionPlaceholder = suggestion.placeholder;
  form.Arrange();
  view->sendButton = SingleButton(panel, name, *view, *events).button;
  CloseControl(panel, name, *events);
  handles.suggestionView = view;
  handles.suggestionEvents = events;
  return *frame.layout;
}

}  // namespace

PopupHandles BuildPopups(engine::Scene& scene, const game::GameStrings& strings) {
  UiBuilder::EnsureEventSystem(scene);
  PopupHandles handles;
  handles.canvas = &UiBuilder::Canvas(scene, "Popups", Layout::CANVAS_SORTING_ORDER);
  UiBuilder layer(*handles.canvas);
  handles.handler = &handles.canvas->AddComponent<game::PopupHandler>();
  game::PopupHandler& handler = *handles.handler;
  handler.gameStrings = &strings;
  // Each of these four layouts is stored twice: in the handler, which shows it, and in the handles
  // for the caller.
  handles.yesNo = handler.yesNoPopup = &BuildQuestion(layer, handler);
  handles.ok = handler.okPopup = &BuildNotice(layer, handler);
  handles.loading = handler.loadingPopup = &BuildLoading(layer, handler);
  handles.gameSeed = handler.inputGameSeedPopup = &BuildGameSeed(layer, handler);
  handles.suggestion = &BuildSuggestion(layer, handler, handles);
  // Has to follow the builds, since it dereferences the game-seed layout and the suggestion view
  // that they store in the handles.
  WritePopupFormTexts(handles, strings);
  for (engine::SceneObject* layout :
       {handles.yesNo, handles.ok, handles.loading, handles.gameSeed, handles.suggestion}) {
    layout->SetActive(false);
  }
  return handles;
}

// Touches just the two forms; the texts of the question, notice and loading layouts are left
// alone. The handles must come from a finished build, as neither pointer is checked for null.
void WritePopupFormTexts(const PopupHandles& popups, const game::GameStrings& strings) {
  popups.gameSeed->Get<game::DebugModePopupUIHandler>()->WriteFieldLabels(strings);
  game::SendSuggestionPopupUIHandler& suggestion = *popups.suggestionView;
  suggestion.SetTitle(strings.SendSuggestionPopupTitle);
  suggestion.SetMessage(strings.SendSuggestionPopupMessage);
  suggestion.SetPositiveButtonText(strings.SendSuggestionPopupYes);
  suggestion.SetEmailInputPlaceHolder(strings.SendSuggestionPopupEmailPlaceHolder);
  suggestion.SetSuggestionInputPlaceHolder(strings.SendSuggestionPopupSuggestionPlaceHolder);
}

}  // namespace scene
