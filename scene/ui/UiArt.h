/*
 * Gathers the resource paths of the interface's pictures together with the border widths used to
 * slice them. The paths carry no file extension, and they are constants over string literals, so a
 * view of one stays valid for the whole run. UiBuilder passes them to the one function here, which
 * turns a path into a loaded sprite, and sets the matching borders on the image itself. Path and
 * borders are separate constants, so a change of picture may need a change of its borders too.
 */
#pragma once

#include <memory>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {
// A declaration is enough here, since the sprite appears only inside a shared pointer's type.
class Sprite;
}

namespace scene {

// The interface's pictures as tools/assetgen draws them, with the nine-slice borders (left, bottom, right,
// top, in source pixels) that keep their corners round at any size.
struct UiArt {
  static constexpr std::string_view PANEL = "Sprites/UI/panel";
  static constexpr glm::vec4 PANEL_BORDERS{40.0f, 40.0f, 40.0f, 40.0f};
  static constexpr std::string_view PRIMARY_BUTTON = "Sprites/UI/button_primary";
  static constexpr std::string_view SECONDARY_BUTTON = "Sprites/UI/button_secondary";
  static constexpr glm::vec4 BUTTON_BORDERS{32.0f, 32.0f, 32.0f, 32.0f};
  // Track and knob have no borders: UiBuilder gives them fixed sizes, 132 by 72 and 60 by 60, and
  // does not slice them.
  static constexpr std::string_view SWITCH_TRACK = "Sprites/UI/switch_track";
  static constexpr std::string_view SWITCH_KNOB = "Sprites/UI/switch_knob";
  static constexpr std::string_view SELECTOR_RAIL = "Sprites/UI/selector_rail";
  static constexpr std::string_view SELECTOR_SEGMENT = "Sprites/UI/selector_segment";
  // Only the left and right ends are kept, 36 pixels each; with no top or bottom border the
  // picture scales as a whole in height.
  static constexpr glm::vec4 PILL_BORDERS{36.0f, 0.0f, 36.0f, 0.0f};
  static constexpr std::string_view TEXT_FIELD = "Sprites/UI/text_field";
  static constexpr glm::vec4 TEXT_FIELD_BORDERS{24.0f, 24.0f, 24.0f, 24.0f};
  static constexpr std::string_view WHITE = "Sprites/white";
  static constexpr std::string_view SCORE_GLOW = "Sprites/UI/score_glow";
  static constexpr std::string_view BADGE = "Sprites/UI/badge";
  static constexpr std::string_view MAIN_SKY = "Sprites/UI/MainScreen/sky";
  static constexpr std::string_view MAIN_SKY_GLOW = "Sprites/UI/MainScreen/sky_glow";
  static constexpr std::string_view MAIN_STARS = "Sprites/UI/MainScreen/stars";
  static constexpr std::string_view MAIN_SKYLINE = "Sprites/UI/MainScreen/skyline";
  static constexpr std::string_view MAIN_WINDOWS = "Sprites/UI/MainScreen/skyline_windows";
  // Each language's logo is this folder's "logo_" and the language's two-letter code.
  static constexpr std::string_view LOGO_FOLDER = "Sprites/UI/Logo/";
  // Follows the folder's naming rule with the code "en", so it must change along with LOGO_FOLDER.
  static constexpr std::string_view LOGO_ENGLISH = "Sprites/UI/Logo/logo_en";

  static constexpr std::string_view ICON_TIP = "Sprites/UI/icon_tip";
  static constexpr std::string_view ICON_MAGIC_WAND = "Sprites/UI/icon_magic_wand";
  static constexpr std::string_view ICON_UNDO = "Sprites/UI/icon_undo";
  static constexpr std::string_view ICON_MENU = "Sprites/UI/icon_menu";
  static constexpr std::string_view ICON_AUTO_COMPLETE = "Sprites/UI/icon_auto_complete";
  static constexpr std::string_view ICON_PLAY = "Sprites/UI/icon_play";
  static constexpr std::string_view ICON_SETTINGS = "Sprites/UI/icon_settings";
  static constexpr std::string_view ICON_STATISTICS = "Sprites/UI/icon_statistics";
  static constexpr std::string_view ICON_CLOSE = "Sprites/UI/icon_close";
  static constexpr std::string_view ICON_BACK = "Sprites/UI/icon_back";

  // The interface cannot be shown without its art: throws engine::MissingResource naming the path.
  static std::shared_ptr<engine::Sprite> Require(std::string_view path);
};

}  // namespace scene
