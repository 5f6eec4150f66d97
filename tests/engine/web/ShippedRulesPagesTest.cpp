#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/web/WebPage.h"

namespace engine::web {
namespace {

// The pages in the build's data folder, laid out as a phone shows them.
class ShippedRulesPagesTest : public ::testing::TestWithParam<const char*> {
 protected:
  static constexpr glm::ivec2 PHONE_PAGE{1080, 2070};
  static constexpr int PHONE_BODY_PIXELS = 40;

  std::string Path() const { return std::string("rules/") + GetParam() + ".html"; }
};

TEST_P(ShippedRulesPagesTest, LaysOutWithKnownElementsEveryPictureAndWorkingLinks) {
  WebPage page;
  ASSERT_TRUE(page.Load(Path())) << Path();
  page.Layout(PHONE_PAGE, PHONE_BODY_PIXELS);
  EXPECT_TRUE(page.UnknownElements().empty()) << *page.UnknownElements().begin();
  EXPECT_TRUE(page.MissingImages().empty()) << *page.MissingImages().begin();
  EXPECT_GT(page.Height(), 3 * PHONE_PAGE.y) << "the rules fill several screens";

  // Every in-page link of the page leads to an element that exists, lower on the page.
  const std::string html = *Resources::LoadText(std::string("rules/") + GetParam());
  const std::string link = "href=\"#";
  std::set<std::string> targets;
  for (std::size_t at = html.find(link); at != std::string::npos; at = html.find(link, at + 1)) {
    const std::size_t start = at + link.size();
    targets.insert(html.substr(start, html.find('"', start) - start));
  }
  EXPECT_GE(targets.size(), 8u);
  for (const std::string& id : targets) {
    const std::optional<int> top = page.AnchorTop(id);
    ASSERT_TRUE(top.has_value()) << "#" << id;
    EXPECT_GT(*top, 0) << "#" << id;
  }
}

TEST_P(ShippedRulesPagesTest, ItsContentsAreRowsThatATapAnywhereAlongFollows) {
  WebPage page;
  ASSERT_TRUE(page.Load(Path()));
  page.Layout(PHONE_PAGE, PHONE_BODY_PIXELS);
  std::vector<std::string> followed;
  page.SetAnchorListener([&](const std::string& id) {
    if (followed.empty() || followed.back() != id) followed.push_back(id);
  });
  // Far right of the column, where no entry's words reach.
  for (int y = 0; y < PHONE_PAGE.y; y += 8) page.Tap({PHONE_PAGE.x * 9 / 10, y});
  const std::vector<std::string> sections = {"goal",  "table", "moves",   "stock",    "scoring",
                                             "vegas", "bonus", "helpers", "settings", "advice"};
  EXPECT_EQ(followed, sections);
}

TEST_P(ShippedRulesPagesTest, DrawsOnItsOwnCreamPaperWithTheBodyTextInInk) {
  WebPage page;
  ASSERT_TRUE(page.Load(Path()));
  page.Layout(PHONE_PAGE, PHONE_BODY_PIXELS);
  int words = 0;
  page.SetTextListener([&](const std::string&) { ++words; });
  const engine::Image band = page.DrawBand(0, 512);
  ASSERT_TRUE(band.IsWellFormed());
  EXPECT_GT(words, 10);
  // The top-left corner is paper: the page's style sheet was found and applied.
  EXPECT_EQ(band.rgba[0], 0xFB);
  EXPECT_EQ(band.rgba[1], 0xF7);
  EXPECT_EQ(band.rgba[2], 0xEE);
  int inked = 0;
  for (std::size_t i = 0; i < band.rgba.size(); i += 4) {
    if (band.rgba[i] < 0x40 && band.rgba[i + 1] < 0x40 && band.rgba[i + 2] < 0x48) ++inked;
  }
  EXPECT_GT(inked, 1000);
}

TEST_P(ShippedRulesPagesTest, KeepsAComfortableLineOnAWideWindow) {
  WebPage page;
  ASSERT_TRUE(page.Load(Path()));
  page.Layout({1920, 930}, 40);
  const engine::Image band = page.DrawBand(0, 512);
  // The text column is centred: a wide band of paper on either side holds no ink at all.
  int leftmostInk = band.width;
  int rightmostInk = 0;
  for (int y = 0; y < band.height; ++y) {
    for (int x = 0; x < band.width; ++x) {
      const std::uint8_t* p = &band.rgba[(static_cast<std::size_t>(y) * band.width + x) * 4];
      if (p[0] < 0x40 && p[1] < 0x40 && p[2] < 0x48) {
        leftmostInk = std::min(leftmostInk, x);
        rightmostInk = std::max(rightmostInk, x);
      }
    }
  }
  EXPECT_GT(leftmostInk, 300);
  EXPECT_LT(rightmostInk, 1920 - 300);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedRulesPagesTest,
                         ::testing::Values("en", "fr", "de", "it", "pt", "es"));

}  // namespace
}  // namespace engine::web
