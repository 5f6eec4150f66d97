/*
 * Runs WebPage on its own, with no view or window around it, and checks what comes out of HTML
 * that is broken, missing or ordinary. Each test loads a page, lays it out for a viewport and a
 * base type size, and only then asks for heights, anchors, taps or pixels, since all of these
 * depend on the layout. Drawn text is observed through the page's text listener while bands are
 * drawn.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/web/WebPage.h"

namespace engine::web {
namespace {

// Ends each word with a space, so two neighbouring words cannot run together into a match that was
// never drawn.
std::string Joined(const std::vector<std::string>& words) {
  std::string all;
  for (const std::string& word : words) all += word + " ";
  return all;
}

// Draws the whole page and collects the words drawn.
std::vector<std::string> DrawnWords(WebPage& page) {
  std::vector<std::string> words;
  page.SetTextListener([&](const std::string& word) { words.push_back(word); });
  // The lower bound of 1 makes a page of height 0 still draw one band. A page 1100 pixels tall is
  // drawn from tops 0, 512 and 1024.
  for (int top = 0; top < std::max(1, page.Height()); top += 512) page.DrawBand(top, 512);
  // The listener refers to the local vector, so it must be taken off before the function returns.
  page.SetTextListener(nullptr);
  return words;
}

// The words listed are a minimum, found as substrings of everything drawn; other words may appear
// too. An empty list asks only that loading, layout and drawing get through and the height is not
// negative.
TEST(WebPageTest, ABrokenPageShowsTheTextThatSurvives) {
  const struct {
    const char* what;
    std::string html;
    std::vector<std::string> shown;
  } cases[] = {
      {"tags left open",
       "<html><body><h2>Heading<p>First <b>bold <i>word<ul><li>item",
       {"Heading", "First", "item"}},
      {"stray and crossed closings",
       "</div></p>Alpha</span><b><i>Beta</b></i></table></html>Gamma",
       {"Alpha", "Beta", "Gamma"}},
      {"a half table", "<table><tr><td>cell<tr>row<td><td>last", {"cell", "row", "last"}},
      {"bytes that are not text", std::string("Lead \xff\xfe\xc3 in \x01\x02 tail"), {"Lead", "tail"}},
      {"a style that never ends", "<style>p { color: red; <p>Plain words", {}},
      {"no markup at all", "Just some words", {"Just", "some", "words"}},
      {"nothing", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WebPage page;
    page.LoadHtml(c.html, {});
    page.Layout({600, 400}, 20);
    EXPECT_GE(page.Height(), 0);
    const std::string drawn = Joined(DrawnWords(page));
    for (const std::string& word : c.shown)
      EXPECT_NE(drawn.find(word), std::string::npos) << word << " in " << drawn;
  }
}

TEST(WebPageTest, APageThatCannotBeReadLaysOutEmpty) {
  for (const char* path : {"rules/none-such.html", "../outside.html", "/etc/hostname"}) {
    SCOPED_TRACE(path);
    WebPage page;
    EXPECT_FALSE(page.Load(path));
    page.Layout({600, 400}, 20);
    EXPECT_LT(page.Height(), 40) << "no more than the body's own margins";
    EXPECT_TRUE(DrawnWords(page).empty());
    // The band reaches below the short page, and must still come back as a proper image.
    EXPECT_TRUE(page.DrawBand(0, 100).IsWellFormed());
  }
}

TEST(WebPageTest, NotesTagsItDoesNotKnowAndPicturesItCannotShow) {
  WebPage page;
  page.LoadHtml(
      "<p>One</p><blink>Two</blink><marquee>Three</marquee><img src=\"missing.png\">"
      "<img src=\"../../etc/passwd\">",
      {});
  page.Layout({600, 400}, 20);
  EXPECT_EQ(page.UnknownElements(), (std::set<std::string>{"blink", "marquee"}));
  // Sources are reported exactly as the markup writes them, not as resolved paths.
  EXPECT_EQ(page.MissingImages(), (std::set<std::string>{"missing.png", "../../etc/passwd"}));
}

TEST(WebPageTest, ANarrowerViewportWrapsIntoATallerPage) {
  // Without margins the height comes from the lines of text alone, so the ratios below measure the
  // wrapping.
  std::string html = "<body style=\"margin:0\">";
  for (int i = 0; i < 40; ++i) html += "word ";
  WebPage page;
  page.LoadHtml(html, {});
  page.Layout({1200, 400}, 20);
  const int wide = page.Height();
  page.Layout({300, 400}, 20);
  // A quarter of the width needs about four times the lines. Asking for three leaves room for
  // lines that break only between words.
  EXPECT_GT(page.Height(), wide * 3);
  page.Layout({300, 400}, 40);
  // Doubling the type size halves the words on a line and doubles each line's height, so the page
  // grows about fourfold once more.
  EXPECT_GT(page.Height(), wide * 6) << "a larger base size makes the text larger";
}

// With type size 20, line height 1 and no margins, the first link covers rows 0 to 20 and the
// second 20 to 40, so taps at y 10 and 30 hit their middles. The third tap lands in the empty
// block below.
TEST(WebPageTest, ATapOnAnInPageLinkReportsItsTargetAndOtherLinksAreIgnored) {
  WebPage page;
  page.LoadHtml(
      "<body style=\"margin:0; line-height:1\">"
      "<p style=\"margin:0\"><a href=\"#far\">Jumpjumpjump</a></p>"
      "<p style=\"margin:0\"><a href=\"https://example.org/\">Awayawayaway</a></p>"
      "<div style=\"height:3000px\"></div><h2 id=\"far\">Far</h2></body>",
      {});
  page.Layout({600, 400}, 20);
  std::vector<std::string> followed;
  page.SetAnchorListener([&](const std::string& id) { followed.push_back(id); });
  page.Tap({5, 10});
  page.Tap({5, 30});
  page.Tap({500, 200});
  EXPECT_EQ(followed, std::vector<std::string>{"far"});
  ASSERT_TRUE(page.AnchorTop("far").has_value());
  EXPECT_GE(*page.AnchorTop("far"), 3000);
  EXPECT_FALSE(page.AnchorTop("near").has_value());
}

TEST(WebPageTest, AWordKeepsThePenPositionTheLayoutGaveItEvenWhenItsFirstLetterReachesLeft) {
  // A 'j' hooks left of its pen position: its ink starts left of the text column, not at it.
  WebPage page;
  page.LoadHtml("<body style=\"margin:0; padding-left:40px; color:#000000\">jaj</body>", {});
  page.Layout({400, 200}, 60);
  const engine::Image band = page.DrawBand(0, 120);
  // Starts past the last column, so a band without ink is not mistaken for one with ink at the
  // left edge.
  int leftmostInk = band.width;
  for (int y = 0; y < band.height; ++y) {
    for (int x = 0; x < band.width; ++x) {
      const std::uint8_t* pixel = &band.rgba[(static_cast<std::size_t>(y) * band.width + x) * 4];
      // Only pixels more than half opaque count, which leaves out the faint edge of a smoothed
      // letter.
      if (pixel[3] > 0x80) leftmostInk = std::min(leftmostInk, x);
    }
  }
  EXPECT_LT(leftmostInk, 40);
  EXPECT_GT(leftmostInk, 30);
}

}  // namespace
}  // namespace engine::web
