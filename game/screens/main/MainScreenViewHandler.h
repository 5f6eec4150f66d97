#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "engine/render/RenderDevice.h"
#include "game/localization/LanguageResourcePath.h"
#include "game/screens/ViewHandler.h"
#include "game/settings/DrawMode.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

class CustomToggle;
class UIDrawModeSelector;

// The main screen's look: the logo in the player's language, the morning or night sky over the city, and
// the draw-mode choice and the Vegas and winnable-deals switches, which only mirror what is stored. Every
// field is set in the scene.
class MainScreenViewHandler : public ViewHandler {
 public:
  UIDrawModeSelector* drawModeSelector = nullptr;
  engine::ui::Text* drawOneModeText = nullptr;
  engine::ui::Text* drawThreeModeText = nullptr;
  // The chosen mode's label reads on its highlight, the other's on the bare rail.
  engine::Color chosenModeTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color otherModeTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::ui::Text* vegasModeText = nullptr;
  CustomToggle* vegasToggle = nullptr;
  engine::ui::Text* winnableDealsText = nullptr;
  CustomToggle* winnableDealsToggle = nullptr;
  engine::ui::Text* singleplayerButtonText = nullptr;
  engine::ui::Image* cityNightWindows = nullptr;
  engine::Color morningThemeColor;
  engine::Color nightThemeColor;
  engine::ui::Image* screenBackground = nullptr;
  // The glow on the horizon and the stars are part of each look too; either may be left null.
  engine::ui::Image* horizonGlow = nullptr;
  engine::ui::Image* nightStars = nullptr;
  // The city's pictures, drawn as they are in the morning and tinted by the night.
  std::vector<engine::ui::Image*> cityImages;
  engine::Color nightCityTint{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color morningGlowColor;
  engine::Color nightGlowColor;
  engine::ui::RectTransform* singlePlayerButton = nullptr;
  engine::ui::RectTransform* bottomButtons = nullptr;
  engine::ui::Image* logo = nullptr;
  // Must hold an English entry.
  std::vector<LanguageResourcePath> logoResources;

  // The first entry for the language, else the first English one; empty when there is neither.
  std::string GetLogoResourcePath(engine::SystemLanguage language) const;

  void ApplyMorningTheme();
  void ApplyNightTheme();
  void SelectDrawMode(DrawMode drawMode);
  void SetDrawModeSelectorListener(std::function<void(DrawMode)> action);
  void SelectVegasModeEnable(bool enable);
  void SetVegasModeToggleListener(std::function<void(bool)> action);
  void SelectWinnableDealsOnly(bool enable);
  void SetWinnableDealsToggleListener(std::function<void(bool)> action);
  void setDefaultValues(DrawMode drawMode, bool vegasMode);
  void LoadStaticTexts() override;

 protected:
  // The scene sets the fields after creation: the logo is chosen before the first frame instead.
  void OnFirstFrame() override;

 private:
  void ApplyTheme(bool night);
};

}  // namespace game
