#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A row of segments of which exactly one is chosen, shown by a highlight that sits behind the chosen
// segment. A click on a segment chooses it; its listeners hear the new index only when it changed.
class SegmentedSelector : public Component {
 public:
  // The segments' buttons in order; the highlight is a sibling of theirs drawn under them.
  void SetSegments(std::vector<Button*> segments, RectTransform* highlight);
  int SegmentCount() const { return static_cast<int>(segments_.size()); }

  int Selected() const { return selected_; }
  // Tells the listeners when the index changes; an index outside the segments is ignored.
  void Select(int index);
  // For code that restores a stored choice without it counting as the player's.
  void SelectSilently(int index);

  void AddListener(std::function<void(int)> listener);

 private:
  void ShowSelection();

  std::vector<ComponentRef<Button>> segments_;
  ComponentRef<RectTransform> highlight_;
  std::vector<std::function<void(int)>> listeners_;
  int selected_ = 0;
};

}  // namespace engine::ui
