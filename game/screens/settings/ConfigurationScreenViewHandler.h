#pragma once

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

namespace game {

class ConfigurationHelpSectionViewHandler;
class ConfigurationSettingsSectionViewHandler;
class ConfigurationVersionSectionViewHandler;
class MatchActionsView;

// Which sections the settings screen shows. Over a match: the visual choices and the match actions (and
// the game's seed in development builds); over the main screen: the version instead. Help shows in both.
// Every field is set in the scene; any may be left null.
class ConfigurationScreenViewHandler : public engine::Component {
 public:
  ConfigurationSettingsSectionViewHandler* configurationSettingsSectionViewHandler = nullptr;
  ConfigurationHelpSectionViewHandler* configurationHelpSectionViewHandler = nullptr;
  ConfigurationVersionSectionViewHandler* configurationVersionSectionViewHandler = nullptr;
  engine::ui::Text* titleText = nullptr;
  MatchActionsView* matchActionsView = nullptr;

  void DisplayGameSettingsPreset();
  void DisplayApplicationSettingsPreset();

 protected:
  // The scene fills the fields after creation: the title is written before the first frame instead, when
  // the strings are sure to be loaded.
  void OnFirstFrame() override;

 private:
  void Display(bool overMatch);
};

}  // namespace game
