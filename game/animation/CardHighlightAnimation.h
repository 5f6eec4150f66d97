#pragma once

namespace game {

class CardHighlighter;

// The slow pulse of a tip's highlight.
class CardHighlightAnimation {
 public:
  // The pulse runs from nothing up to this and back.
  static constexpr float maxAlpha = 0.7f;

  // Shows the highlighter's card and pulses the highlight without end.
  void StartAnimation(CardHighlighter& cardHighlighter) const;
  // Stops the pulse where it is and fades the highlight out.
  void HideCardAndHighlighter(CardHighlighter& cardHighlighter) const;
};

}  // namespace game
