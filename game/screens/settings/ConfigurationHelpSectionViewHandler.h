#pragma once

#include "game/screens/ViewHandler.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

// The help section: its heading and the rules button's label. Set in the scene; any may be left null.
class ConfigurationHelpSectionViewHandler : public ViewHandler {
 public:
  engine::ui::Text* headerText = nullptr;
  engine::SceneObject* scrollView = nullptr;
  engine::ui::Text* rulesText = nullptr;

  void LoadStaticTexts() override;
};

}  // namespace game
