/*
 * Turns places, styles and art into scene objects with their components attached. Each part starts
 * as a child object with its place applied, then receives its image, text or control; compound
 * parts go on building inside that object through a temporary builder. The returned structs hold
 * plain pointers to components that belong to the scene's objects, so they must not be used after
 * those objects are gone. Missing art throws out of the build function, and nothing here removes
 * the objects made up to then.
 */
#include "scene/ui/UiBuilder.h"

#include <algorithm>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PressOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SwitchLook.h"
#include "game/screens/controls/CustomToggle.h"
#include "scene/ui/UiArt.h"

namespace scene {

namespace {

using engine::ui::HorizontalAlignment;
using engine::ui::VerticalAlignment;

// A pressed button's label goes down by the depth of the face's darker base.
constexpr float PRESS_DROP = 4.0f;

// Expects an object without an image, because it adds one. The borders must be those of the given
// sprite, as they are counted in that picture's own pixels.
engine::ui::Image& Sliced(engine::SceneObject& object, std::string_view sprite, glm::vec4 borders) {
  auto& image = object.AddComponent<engine::ui::Image>();
  image.SetSprite(UiArt::Require(sprite));
  image.SetNineSliceBorders(borders);
  return image;
}

}  // namespace

// Keeps a reference, not a copy: the parent object must outlive the builder.
UiBuilder::UiBuilder(engine::SceneObject& parent) : parent_(parent) {}

engine::SceneObject& UiBuilder::Canvas(engine::Scene& scene, std::string name, int sortingOrder) {
  engine::SceneObject& root = scene.CreateObject(std::move(name));
  root.AddComponent<engine::ui::Canvas>().SetSortingOrder(sortingOrder);
  return root;
}

void UiBuilder::EnsureEventSystem(engine::Scene& scene) {
  // The test is for a current event system, so a second call adds nothing; the scene is only used
  // when one has to be made.
  if (engine::ui::EventSystem::Current() == nullptr) {
    scene.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
  }
}

engine::SceneObject& UiBuilder::Child(std::string name, const UiPlace& place) {
  // The new object joins the parent's own scene, under the parent's transform, so callers never
  // name the scene.
  engine::SceneObject& object = parent_.GetScene().CreateObject(std::move(name), &parent_.GetTransform());
  place.ApplyTo(engine::ui::RectTransform::Of(object));
  return object;
}

void UiBuilder::Style(engine::ui::Text& text, const TextStyle& style) {
  text.SetFont(style.font);
  text.SetFontSize(style.size);
  text.SetColor(style.color);
  text.SetAlignment(style.horizontal, style.vertical);
  text.SetWrap(style.wrap);
  // The floor is capped at the text's own size, so that it never lies above it. Body text of 40
  // may shrink to 30, while a style of size 20 with the same minimum of 30 gets 20.
  text.SetShrinkToFit(true, std::min(style.minimumSize, style.size));
  // Texts only label what lies under them: the touch goes to the control.
  text.SetRaycastTarget(false);
}

engine::SceneObject& UiBuilder::Group(std::string name, const UiPlace& place) {
  return Child(std::move(name), place);
}

engine::ui::Image& UiBuilder::Panel(std::string name, const UiPlace& place) {
  return Sliced(Child(std::move(name), place), UiArt::PANEL, UiArt::PANEL_BORDERS);
}

// Sets no sprite, only a colour. Unlike Icon it leaves the raycast target as it is, so a fill can
// serve as a touch area, as CustomSwitch uses it.
engine::ui::Image& UiBuilder::Fill(std::string name, const UiPlace& place, engine::Color color) {
  auto& image = Child(std::move(name), place).AddComponent<engine::ui::Image>();
  image.SetColor(color);
  return image;
}

engine::ui::Image& UiBuilder::Icon(std::string name, const UiPlace& place, std::string_view sprite,
                                   engine::Color color) {
  auto& image = Child(std::move(name), place).AddComponent<engine::ui::Image>();
  image.SetSprite(UiArt::Require(sprite));
  // Keeps the picture's proportions when the place has another shape.
  image.SetPreserveAspect(true);
  image.SetColor(color);
  // An icon never takes the touch itself; it is left to the control beneath, such as the area in
  // IconButton.
  image.SetRaycastTarget(false);
  return image;
}

engine::ui::Text& UiBuilder::Text(std::string name, const UiPlace& place, const TextStyle& style) {
  auto& text = Child(std::move(name), place).AddComponent<engine::ui::Text>();
  Style(text, style);
  return text;
}

UiBuilder::ButtonParts UiBuilder::Button(std::string name, const UiPlace& place, ButtonKind kind) {
  // The name is copied here rather than moved, because the label's name is built from it below.
  engine::SceneObject& object = Child(name, place);
  const bool primary = kind == ButtonKind::PRIMARY;
  ButtonParts parts;
  parts.face =
      &Sliced(object, primary ? UiArt::PRIMARY_BUTTON : UiArt::SECONDARY_BUTTON, UiArt::BUTTON_BORDERS);
  parts.button = &object.AddComponent<engine::ui::Button>();
  // Only the brass face gets this tint; a secondary button keeps the pressed look the component
  // starts with.
  if (primary) parts.button->SetPressedTint(UiTokens::BRASS_PRESSED_TINT);
  // The label keeps clear of the rounded corners and of the face's darker base.
  parts.label = &Inside(object).Text(name + " Label", UiPlace::Fill(UiTokens::SPACE_M),
                                     TextStyle::ButtonLabel(primary ? UiTokens::INK : UiTokens::CREAM));
  // Comes after the label, whose rectangle it needs. The offset is negative because up is positive
  // here, so the label drops by 4 pixels.
  object.AddComponent<engine::ui::PressOffset>().SetTarget(
      parts.button, &engine::ui::RectTransform::Of(parts.label->Object()), {0.0f, -PRESS_DROP});
  return parts;
}

UiBuilder::IconButtonParts UiBuilder::IconButton(std::string name, const UiPlace& place,
                                                 std::string_view icon) {
  engine::SceneObject& object = Child(name, place);
  // An invisible touch area larger than the icon, so that a thumb finds it.
  auto& area = object.AddComponent<engine::ui::Image>();
  // Zero alpha hides the area, yet it stays the part that receives the touch, since the icon on
  // top has its raycast target turned off.
  area.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  auto& button = object.AddComponent<engine::ui::Button>();
  engine::ui::Image& picture =
      Inside(object).Icon(name + " Icon", UiPlace::Centre(glm::vec2(UiTokens::ICON_SIZE)), icon);
  // The button's states are shown on the icon, as a tint on the transparent area could not be
  // seen.
  button.SetStateVisual(&picture);
  return {&button, &picture};
}

UiBuilder::SwitchParts UiBuilder::Switch(std::string name, const UiPlace& place) {
  engine::SceneObject& holder = Child(name, place);
  SwitchParts parts;
  // The track is a centred child of fixed size, so a larger place adds room around the switch and
  // does not stretch it.
  engine::SceneObject& track = Inside(holder).Group(
      name + " Track", UiPlace::Centre({UiTokens::SWITCH_WIDTH, UiTokens::SWITCH_HEIGHT}));
  parts.track = &track.AddComponent<engine::ui::Image>();
  parts.track->SetSprite(UiArt::Require(UiArt::SWITCH_TRACK));
  parts.toggle = &track.AddComponent<engine::ui::Toggle>();
  engine::SceneObject& knob =
      Inside(track).Group(name + " Knob", UiPlace::Centre(glm::vec2(UiTokens::KNOB_SIZE)));
  parts.knob = &knob.AddComponent<engine::ui::Image>();
  parts.knob->SetSprite(UiArt::Require(UiArt::SWITCH_KNOB));
  parts.knob->SetRaycastTarget(false);
  // How far the knob's centre moves to either side of the middle: (132 - 72) / 2 = 30. At that
  // point the centre is 36 from the track's end, half the track's height, so the 60 wide knob
  // keeps a margin of 6 there.
  const float travel = (UiTokens::SWITCH_WIDTH - UiTokens::SWITCH_HEIGHT) * 0.5f;
  track.AddComponent<engine::ui::SwitchLook>().SetParts({parts.toggle, &engine::ui::RectTransform::Of(knob),
                                                         parts.track, -travel, travel, UiTokens::SLATE,
                                                         UiTokens::SUCCESS});
  return parts;
}

UiBuilder::CustomSwitchParts UiBuilder::CustomSwitch(std::string name, const UiPlace& place) {
  engine::SceneObject& holder = Child(name, place);
  engine::SceneObject& track = Inside(holder).Group(
      name + " Track", UiPlace::Centre({UiTokens::SWITCH_WIDTH, UiTokens::SWITCH_HEIGHT}));
  CustomSwitchParts parts;
  parts.track = &track.AddComponent<engine::ui::Image>();
  // Invisible, and as large as a thumb: the track alone is lower than a touch target.
  Inside(track).Fill(
      name + " Touch Area",
      UiPlace::Centre({std::max(UiTokens::SWITCH_WIDTH, UiTokens::TOUCH_TARGET), UiTokens::TOUCH_TARGET}),
      {1.0f, 1.0f, 1.0f, 0.0f});
  // The knob's place is a square as tall as the track, so that at either end the knob keeps the same
  // margin all round.
  engine::SceneObject& knobPlace =
      Inside(track).Group(name + " Knob", UiPlace::Centre(glm::vec2(UiTokens::SWITCH_HEIGHT)));
  // The visible knob is a child of its place: 60 within 72 leaves 6 on every side, and it follows
  // wherever the place goes.
  parts.knob = &Inside(knobPlace)
                    .Group(name + " Knob Face", UiPlace::Centre(glm::vec2(UiTokens::KNOB_SIZE)))
                    .AddComponent<engine::ui::Image>();
  parts.knob->SetSprite(UiArt::Require(UiArt::SWITCH_KNOB));
  parts.knob->SetRaycastTarget(false);
  // The toggle is given the 72 wide place and not the knob's face, so the margin counts as part of
  // what it handles. The returned knob is the face's image.
  parts.toggle = &track.AddComponent<game::CustomToggle>(engine::ui::RectTransform::Of(knobPlace));
  const auto trackArt = UiArt::Require(UiArt::SWITCH_TRACK);
  // Both states share one picture, so only the colours below tell on from off.
  parts.toggle->backgroundStateEnabled = trackArt;
  parts.toggle->backgroundStateDisabled = trackArt;
  parts.toggle->backgroundColorEnabled = UiTokens::SUCCESS;
  parts.toggle->backgroundColorDisabled = UiTokens::SLATE;
  // Called last, with pictures and colours already set, so that the switch starts in the off look.
  parts.toggle->UpdateToggle(false);
  return parts;
}

UiBuilder::SelectorParts UiBuilder::Selector(std::string name, const UiPlace& place, int segments) {
  engine::SceneObject& rail = Child(name, place);
  Sliced(rail, UiArt::SELECTOR_RAIL, UiArt::PILL_BORDERS);
  // Created before the segments, so that it comes ahead of their labels among the rail's children
  // and lies under them. It fills the rail until the selector places it.
  engine::SceneObject& highlight = Inside(rail).Group(name + " Highlight", UiPlace::Fill());
  Sliced(highlight, UiArt::SELECTOR_SEGMENT, UiArt::PILL_BORDERS).SetRaycastTarget(false);
  SelectorParts parts;
  std::vector<engine::ui::Button*> buttons;
  // Each segment's share of the rail. With three segments the columns start at 0, 1/3 and 2/3 of
  // its width, so they follow the rail at any size.
  const float width = 1.0f / static_cast<float>(segments);
  for (int index = 0; index < segments; ++index) {
    const std::string segmentName = name + " Segment " + std::to_string(index + 1);
    engine::SceneObject& segment = Inside(rail).Group(segmentName, UiPlace::Column(width * index, width));
    // A transparent image gives the segment something to touch; the highlight and the label both
    // let touches through.
    segment.AddComponent<engine::ui::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    buttons.push_back(&segment.AddComponent<engine::ui::Button>());
    parts.labels.push_back(&Inside(segment).Text(segmentName + " Label", UiPlace::Fill(UiTokens::SPACE_S),
                                                 TextStyle::ButtonLabel(UiTokens::CREAM)));
  }
  parts.selector = &rail.AddComponent<engine::ui::SegmentedSelector>();
  // Needs every button, so it runs after the loop. Buttons and labels are added in the same order,
  // so a label's index is its segment's index.
  parts.selector->SetSegments(std::move(buttons), &engine::ui::RectTransform::Of(highlight));
  return parts;
}

UiBuilder::HighlightRowParts UiBuilder::HighlightRow(std::string name, const UiPlace& place, int segments) {
  engine::SceneObject& rail = Child(name, place);
  Sliced(rail, UiArt::SELECTOR_RAIL, UiArt::PILL_BORDERS);
  HighlightRowParts parts;
  const float width = 1.0f / static_cast<float>(segments);
  for (int index = 0; index < segments; ++index) {
    const std::string segmentName = name + " Segment " + std::to_string(index + 1);
    engine::SceneObject& segment = Inside(rail).Group(segmentName, UiPlace::Column(width * index, width));
    segment.AddComponent<engine::ui::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    parts.buttons.push_back(&segment.AddComponent<engine::ui::Button>());
    // Made between the segment's touch image and its label, so that the highlight covers the first
    // and lies under the second. It fills its own segment and never has to move.
    engine::SceneObject& highlight = Inside(segment).Group(segmentName + " Highlight", UiPlace::Fill());
    engine::ui::Image& picture = Sliced(highlight, UiArt::SELECTOR_SEGMENT, UiArt::PILL_BORDERS);
    picture.SetRaycastTarget(false);
    // The three lists grow together, one entry each per pass, so one index finds a segment's
    // button, highlight and label.
    parts.highlights.push_back(&picture);
    parts.labels.push_back(&Inside(segment).Text(segmentName + " Label", UiPlace::Fill(UiTokens::SPACE_S),
                                                 TextStyle::ButtonLabel(UiTokens::CREAM)));
  }
  return parts;
}

UiBuilder::FieldParts UiBuilder::InputField(std::string name, const UiPlace& place) {
  engine::SceneObject& object = Child(name, place);
  Sliced(object, UiArt::TEXT_FIELD, UiArt::TEXT_FIELD_BORDERS);
  FieldParts parts;
  parts.field = &object.AddComponent<engine::ui::InputField>();
  // Placeholder and value share this rectangle, so typed text begins just where the hint stood.
  const UiPlace inner = UiPlace::Fill(UiTokens::SPACE_M);
  // Close to the ink of the value, but at 45 percent alpha, so that a hint is not mistaken for
  // input.
  parts.placeholder = &Inside(object).Text(name + " Placeholder", inner,
                                           TextStyle::FieldText().WithColor({0.11f, 0.12f, 0.14f, 0.45f}));
  parts.value = &Inside(object).Text(name + " Text", inner, TextStyle::FieldText());
  parts.field->SetTextComponent(parts.value);
  parts.field->SetPlaceholder(parts.placeholder);
  return parts;
}

UiBuilder::RowParts UiBuilder::ListRow(std::string name, float height, float slotWidth) {
  RowParts parts;
  parts.row = &Child(name, UiPlace::Row(height));
  // Stretched over the row and held at its left edge, less the slot and a gap of 24. In a row 800
  // wide with a slot of 300 the label is 476 wide and the slot starts at 500.
  parts.label = &Inside(*parts.row)
                     .Text(name + " Label",
                           {{0.0f, 0.0f},
                            {1.0f, 1.0f},
                            {0.0f, 0.5f},
                            {0.0f, 0.0f},
                            {-(slotWidth + UiTokens::SPACE_M), 0.0f}},
                           TextStyle::Label());
  parts.slot = &Inside(*parts.row)
                    .Group(name + " Slot",
                           {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {slotWidth, 0.0f}});
  return parts;
}

// Returns the group without rows; the caller builds them inside its object, for instance with
// ListRow.
engine::ui::VerticalLayoutGroup& UiBuilder::VerticalGroup(
    std::string name, const UiPlace& place, float spacing,
    const engine::ui::VerticalLayoutGroup::Padding& padding) {
  auto& group = Child(std::move(name), place).AddComponent<engine::ui::VerticalLayoutGroup>();
  group.SetSpacing(spacing);
  group.SetPadding(padding);
  group.Arrange();
  return group;
}

}  // namespace scene
