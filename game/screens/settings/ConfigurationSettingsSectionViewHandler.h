#pragma once

#include <functional>

#include "game/screens/ViewHandler.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

struct BackgroundStyle;
struct CardBackStyle;
struct CardFaceStyle;
struct Configuration;
class CustomToggle;
class UISelector;
class VisualConfigurationView;

// The settings section: the four switches, the game's seed in development builds, and the visual choices.
// It shows values and hands the switches' flips on; it stores nothing itself. Every field is set in the
// scene; any may be left null.
class ConfigurationSettingsSectionViewHandler : public ViewHandler {
 public:
  engine::ui::Text* headerText = nullptr;
  engine::ui::Text* moveByTouchText = nullptr;
  engine::ui::Text* rightHandedModeText = nullptr;
  engine::ui::Text* soundFXText = nullptr;
  engine::ui::Text* musicText = nullptr;
  engine::ui::Text* visualText = nullptr;
  engine::ui::Text* tableBackgroundTabText = nullptr;
  engine::ui::Text* cardFrontTabText = nullptr;
  engine::ui::Text* cardBackTabText = nullptr;
  CustomToggle* moveByTouchToggle = nullptr;
  CustomToggle* rightHandedModeToggle = nullptr;
  CustomToggle* soundEffectsToggle = nullptr;
  CustomToggle* backgroundMusicToggle = nullptr;
  UISelector* visualTabsSelector = nullptr;
  VisualConfigurationView* visualConfigurationView = nullptr;
  // The seed's row is the label's parent.
  engine::ui::Text* gameSeedLabelText = nullptr;
  engine::ui::Text* gameSeedValueText = nullptr;
  engine::SceneObject* visualContainer = nullptr;

  // Each switch that is shown takes its stored value; a hidden one is left as it is.
  void LoadConfiguration(const Configuration& configuration);
  // Shown, the row tells the seed of the match in play.
  void SetGameSeedEnable(bool enable);
  void SetVisualEnable(bool enable);
  // The first tab, and, while the choices are shown, the three styles in the order face, back, background.
  void LoadVisualSelectionPreset(const CardFaceStyle& cardFaceStyle, const CardBackStyle& cardBackStyle,
                                 const BackgroundStyle& backgroundStyle);
  void SetMoveByTouchingUpdateListener(std::function<void(bool)> action);
  void SetRightHandedModeUpdateListener(std::function<void(bool)> action);
  void SetSoundEffectsUpdateListener(std::function<void(bool)> action);
  void SetBackgroundMusicUpdateListener(std::function<void(bool)> action);
  // On the visual choices, while they are shown.
  void SelectCardFaceStyle(const CardFaceStyle& style);
  void SelectCardBackStyle(const CardBackStyle& style);
  void SelectBackgroundStyle(const BackgroundStyle& style);

  void LoadStaticTexts() override;

 private:
  bool VisualShown() const;
};

}  // namespace game
