#pragma once

#include "engine/core/Component.h"

namespace game {

// The base of every screen view. Its fixed labels are filled from the game strings once, before its first
// frame, when the strings are sure to be loaded; a view with more to do then overrides OnFirstFrame.
class ViewHandler : public engine::Component {
 public:
  // Does nothing in the base.
  virtual void LoadStaticTexts() {}

 protected:
  void OnFirstFrame() override { LoadStaticTexts(); }
};

}  // namespace game
