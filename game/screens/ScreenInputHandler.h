#pragma once

#include "engine/core/Component.h"

namespace game {

class ScreenEvents;

// Hands the back key and Enter to its screen's controller when that screen is the top-most one shown. Every
// screen object carries one beside its ScreenEvents, added after it, and all screens share one parent: since
// hidden screens are inactive, the last active handler under that parent belongs to the screen on top.
class ScreenInputHandler : public engine::Component {
 public:
  // True only for the top-most active handler, and for it only while the user-interface gate lets an
  // input through; a true answer uses up the gate's interval.
  bool IsKeyInputValid();

 protected:
  void OnEnabled() override;
  void OnFrame() override;

 private:
  bool PopupShowing() const;

  ScreenEvents* screenEvents = nullptr;
};

}  // namespace game
