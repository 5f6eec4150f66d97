#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SegmentedSelector.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scene/ui/TextStyle.h"
#include "scene/ui/UiPlace.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {
class CustomToggle;
}

namespace scene {

// Builds interface parts as children of one object, so that a screen's or a popup's build function reads
// as the list of its parts. Every part is placed by a UiPlace and drawn with the shared art and tokens.
// Parts that hold other parts are built on by `Inside`.
class UiBuilder {
 public:
  enum class ButtonKind { PRIMARY, SECONDARY };

  struct ButtonParts {
    engine::ui::Button* button = nullptr;
    engine::ui::Image* face = nullptr;
    engine::ui::Text* label = nullptr;
  };
  struct IconButtonParts {
    engine::ui::Button* button = nullptr;
    engine::ui::Image* icon = nullptr;
  };
  struct SwitchParts {
    engine::ui::Toggle* toggle = nullptr;
    engine::ui::Image* track = nullptr;
    engine::ui::Image* knob = nullptr;
  };
  struct CustomSwitchParts {
    game::CustomToggle* toggle = nullptr;
    engine::ui::Image* track = nullptr;
    engine::ui::Image* knob = nullptr;
  };
  struct SelectorParts {
    engine::ui::SegmentedSelector* selector = nullptr;
    std::vector<engine::ui::Text*> labels;
  };
  struct HighlightRowParts {
    std::vector<engine::ui::Button*> buttons;
    // One per button, under its label; the owner shows the chosen one.
    std::vector<engine::ui::Image*> highlights;
    std::vector<engine::ui::Text*> labels;
  };
  struct FieldParts {
    engine::ui::InputField* field = nullptr;
    engine::ui::Text* value = nullptr;
    engine::ui::Text* placeholder = nullptr;
  };
  struct RowParts {
    engine::SceneObject* row = nullptr;
    engine::ui::Text* label = nullptr;
    // The right part of the row, for the row's control.
    engine::SceneObject* slot = nullptr;
  };

  explicit UiBuilder(engine::SceneObject& parent);

  // A root object with a canvas drawn at the sorting order, for one screen or a layer of popups.
  static engine::SceneObject& Canvas(engine::Scene& scene, std::string name, int sortingOrder);
  // The scene's event system, made when it has none: without one nothing is clicked.
  static void EnsureEventSystem(engine::Scene& scene);

  engine::SceneObject& Parent() const { return parent_; }
  UiBuilder Inside(engine::SceneObject& object) const { return UiBuilder(object); }

  // An empty rectangle that holds other parts.
  engine::SceneObject& Group(std::string name, const UiPlace& place);
  // The nine-sliced felt-shadow panel.
  engine::ui::Image& Panel(std::string name, const UiPlace& place);
  // A plain colour: a dimmed background, a divider.
  engine::ui::Image& Fill(std::string name, const UiPlace& place, engine::Color color);
  engine::ui::Image& Icon(std::string name, const UiPlace& place, std::string_view sprite,
                          engine::Color color = UiTokens::CREAM);
  engine::ui::Text& Text(std::string name, const UiPlace& place, const TextStyle& style);
  ButtonParts Button(std::string name, const UiPlace& place, ButtonKind kind);
  // A touch area of the place's size with the icon centred in it.
  IconButtonParts IconButton(std::string name, const UiPlace& place, std::string_view icon);
  // The sliding switch, knob and track at their design size, centred in the place.
  SwitchParts Switch(std::string name, const UiPlace& place);
  // The screens' sliding switch, off, knob and track at their design size, centred in the place; a
  // touch anywhere in a thumb-sized area round the track flips it.
  CustomSwitchParts CustomSwitch(std::string name, const UiPlace& place);
  // One segment per label count, side by side on a rail, the first chosen.
  SelectorParts Selector(std::string name, const UiPlace& place, int segments);
  // The same rail of segments, but each segment carries its own highlight, for choices whose owner shows
  // and hides the highlights itself. All highlights start shown.
  HighlightRowParts HighlightRow(std::string name, const UiPlace& place, int segments);
  FieldParts InputField(std::string name, const UiPlace& place);
  // A row for a vertical group: a label on the left and a slot of `slotWidth` on the right.
  RowParts ListRow(std::string name, float height, float slotWidth);
  engine::ui::VerticalLayoutGroup& VerticalGroup(std::string name, const UiPlace& place, float spacing,
                                                 const engine::ui::VerticalLayoutGroup::Padding& padding);

 private:
  engine::SceneObject& Child(std::string name, const UiPlace& place);
  static void Style(engine::ui::Text& text, const TextStyle& style);

  engine::SceneObject& parent_;
};

}  // namespace scene
