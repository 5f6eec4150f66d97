#pragma once

#include "game/screens/ViewHandler.h"

namespace engine::ui {
class Text;
}

namespace game {

// The version section: its heading and the version the app was built as. Set in the scene; either may be
// left null.
class ConfigurationVersionSectionViewHandler : public ViewHandler {
 public:
  engine::ui::Text* headerText = nullptr;
  engine::ui::Text* versionText = nullptr;

  void LoadStaticTexts() override;
};

}  // namespace game
