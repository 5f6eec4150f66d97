/*
 * Checks that a toggle flips when tapped, shows its value through its checkmark image and reports
 * real changes to its listener. Taps go through the fixture's event system to the toggle, whose
 * listener appends to a vector, so the tests can compare the exact sequence of reports as well as
 * the final state.
 */
#include <vector>

#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

class ToggleTest : public UiFixture {
 protected:
  ToggleTest() {
    SceneObject& object = PlaceImage("VegasToggle", {100, 100}, {200, 100}).Object();
    toggle = &object.AddComponent<Toggle>();
    // The corner is relative to the toggle, so the knob spans x 200 to 300, the toggle's right
    // half.
    checkmark = &PlaceImage("Knob", {100, 0}, {100, 100}, &object);
    toggle->SetCheckmark(checkmark);
    toggle->AddListener([this](bool on) { heard.push_back(on); });
  }

  Toggle* toggle = nullptr;
  Image* checkmark = nullptr;
  std::vector<bool> heard;
};

TEST_F(ToggleTest, AClickFlipsItAndTellsTheNewValue) {
  Tap({150, 150});
  EXPECT_TRUE(toggle->IsOn());
  Tap({250, 150});  // on the knob, which belongs to the toggle
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, TheCheckmarkShowsTheValue) {
  EXPECT_EQ(DrawnLabels(), std::vector<std::string>{"VegasToggle"});
  toggle->SetIsOn(true);
  EXPECT_EQ(DrawnLabels(), (std::vector<std::string>{"VegasToggle", "Knob"}));
}

TEST_F(ToggleTest, RestoringAValueOrSettingTheSameOneTellsNobody) {
  toggle->SetIsOnSilently(true);
  // The value is already true here, so this call has nothing to report.
  toggle->SetIsOn(true);
  EXPECT_TRUE(checkmark->Enabled());
  EXPECT_TRUE(heard.empty());
  toggle->SetIsOn(false);
  EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(ToggleTest, DoesNotFlipWhileItDoesNotReact) {
  toggle->SetInteractable(false);
  Tap({150, 150});
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine::ui
