#pragma once

namespace engine::web {

// The defaults every page starts from: which elements are blocks, list items and table parts, and the
// plain spacing and weights of headings, paragraphs and lists. Lengths are in em so that a page keeps its
// proportions at every base text size. A page's own style sheet gives it its look.
const char* UserAgentStyleSheet();

}  // namespace engine::web
