#include <string>

#include "engine/ui/ShrinkToFit.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using ShrinkToFitTest = UiFixture;

TEST_F(ShrinkToFitTest, AGroupTooTallForItsShareShrinksEvenlyAndNeverGrows) {
  const struct {
    float parentHeight;
    float ownHeight;
    float share;
    float scale;
  } cases[] = {
      {2220.0f, 640.0f, 0.28f, 0.97125f},  // a phone: nearly its drawn size
      {1080.0f, 640.0f, 0.28f, 0.4725f},   // a landscape window
      {1080.0f, 200.0f, 0.28f, 1.0f},      // small enough already: left alone
      {1080.0f, 1080.0f, 1.0f, 1.0f},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parentHeight);
    SceneObject& parent = Place("Parent " + std::to_string(index++), {0, 0}, {1080.0f, c.parentHeight});
    SceneObject& group = Place("Group", {0, 0}, {1080.0f, c.ownHeight}, &parent);
    auto& fit = group.AddComponent<ShrinkToFit>(c.share);
    EXPECT_NEAR(group.GetTransform().LocalScale().x, c.scale, 1e-4f);
    EXPECT_NEAR(group.GetTransform().LocalScale().y, c.scale, 1e-4f);
    // A parent grown taller lets it back to its size, never past it.
    RectTransform::Of(parent).SetSizeDelta({1080.0f, c.parentHeight * 10.0f});
    fit.Refresh();
    EXPECT_FLOAT_EQ(group.GetTransform().LocalScale().x, 1.0f);
  }
}

}  // namespace
}  // namespace engine::ui
