/*
 * Checks that sorting layers draw in the order of the list given to Set, and that a name outside
 * the list falls back to index 0 with a logged warning. Each test sets the list it needs first,
 * then reads back indexes, names or the drawn order, and counts the captured warnings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/render/HeadlessRenderFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class SortingLayersTest : public testing::HeadlessRenderFixture {
 protected:
  int WarningsMentioning(const std::string& fragment) const {
    int count = 0;
    for (const Log::Line& line : Log::Captured()) {
      count += line.level == Log::Level::WARNING && line.text.find(fragment) != std::string::npos;
    }
    return count;
  }
};

TEST_F(SortingLayersTest, AnUnknownLayerDrawsOnTheFirstLayerWithOneWarningPerName) {
  SortingLayers::Set({"Background", "AttachedCard", "DettachedCard"});
  MakeCamera();
  std::shared_ptr<Sprite> card = MakeSprite("card");
  MakeRenderer("attached", card, {0, 0, 0}, "AttachedCard", 0);
  MakeRenderer("typo", card, {0, 0, 0}, "DetachedCard", 3);
  MakeRenderer("background", card, {0, 0, 0}, "Background", 2);
  MakeRenderer("other typo", card, {0, 0, 0}, "Foreground", 0);

  // The second frame draws the same unknown names again, so a warning on each frame would push the
  // counts below past 1.
  Frame();
  Frame();

  // On the first layer, ordered among its sprites by sorting order.
  EXPECT_THAT(DrawnNames(), ElementsAre("other typo", "background", "typo", "attached"));
  EXPECT_EQ(WarningsMentioning("\"DetachedCard\""), 1);
  EXPECT_EQ(WarningsMentioning("\"Foreground\""), 1);
  // The record keeps the name that was asked for, not the layer used in its place.
  EXPECT_EQ(renderer.FindDrawn("typo")->layer, "DetachedCard");
}

TEST_F(SortingLayersTest, SettingTheLayersAgainWarnsAgainAboutNamesStillUnknown) {
  SortingLayers::Set({"Background"});
  EXPECT_EQ(SortingLayers::IndexOf("Missing"), 0);
  // A new list forgets which names were already reported, so this second lookup of the same name
  // adds a second warning.
  SortingLayers::Set({"Background", "Cards"});
  EXPECT_EQ(SortingLayers::IndexOf("Missing"), 0);
  EXPECT_EQ(SortingLayers::IndexOf("Cards"), 1);
  EXPECT_EQ(WarningsMentioning("\"Missing\""), 2);
}

TEST_F(SortingLayersTest, AnEmptyListLeavesTheDefaultLayer) {
  SortingLayers::Set({});
  EXPECT_THAT(SortingLayers::Names(), ElementsAre(SortingLayers::DEFAULT_LAYER));
  EXPECT_EQ(SortingLayers::IndexOf(SortingLayers::DEFAULT_LAYER), 0);
  EXPECT_EQ(WarningsMentioning("Unknown"), 0);
}

}  // namespace
}  // namespace engine
