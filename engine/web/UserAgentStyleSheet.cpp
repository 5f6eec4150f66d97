/*
 * Supplies one fixed CSS text, which WebPage loads into its layout context as the master style
 * sheet before any page is built.
 */
#include "engine/web/UserAgentStyleSheet.h"

namespace engine::web {

// The text is a string literal, so the pointer stays valid for the whole run and must not be
// freed.
const char* UserAgentStyleSheet() {
  // Order matters between rules of equal weight: the side margins of blockquote must follow the
  // shared margin rule, which would otherwise reset them to zero. An em margin follows the
  // element's own text size: at a base of 16 pixels, h1 is 32 pixels with about 21 above and
  // below.
  return R"css(
html, body, main, header, footer, nav, section, article, aside, div, p, h1, h2, h3, h4,
ul, ol, dl, dt, dd, blockquote, figure, figcaption, hr { display: block; }
head, title, meta, link, style, script { display: none; }
li { display: list-item; }
table { display: table; border-collapse: separate; border-spacing: 0.15em; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 0.1em; }
img { display: inline-block; }
span, a, b, strong, em, i, small, sub, sup, code, kbd, abbr { display: inline; }

body { margin: 0.5em; }
h1 { font-size: 2em; font-weight: bold; margin: 0.67em 0; }
h2 { font-size: 1.5em; font-weight: bold; margin: 0.83em 0; }
h3 { font-size: 1.17em; font-weight: bold; margin: 1em 0; }
h4 { font-size: 1em; font-weight: bold; margin: 1.33em 0; }
p, ul, ol, dl, blockquote, figure { margin: 1em 0; }
ul, ol { padding-left: 1.6em; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li ul, li ol { margin: 0; }
dd { margin-left: 1.6em; }
blockquote { margin-left: 1.6em; margin-right: 1.6em; }
hr { border-top: 1px solid #808080; margin: 0.5em 0; }

b, strong, th, dt { font-weight: bold; }
th { text-align: center; }
em, i { font-style: italic; }
small { font-size: 0.83em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
a { text-decoration: underline; color: #1a4fb0; }
)css";
}

}  // namespace engine::web
