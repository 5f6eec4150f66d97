#pragma once

#include <string_view>

namespace scene {

// The effects' art and sounds, as tools/assetgen writes them into the data folder. None of them is needed
// to play: a missing one logs one line and its effect shows or sounds nothing.
struct EffectArt {
  static constexpr std::string_view GLINT = "Sprites/glint";
  static constexpr std::string_view SHINE = "Sprites/shine";
  static constexpr std::string_view SELECTION = "Sprites/selection";
  static constexpr std::string_view EMBER = "Sprites/ember";
  static constexpr std::string_view SCORE_BALLOON_ADD = "Sprites/score_balloon_add";
  static constexpr std::string_view SCORE_BALLOON_SUBTRACT = "Sprites/score_balloon_subtract";
  static constexpr std::string_view SCORE_BALLOON_FONT = "Fonts/NotoSans-Bold";
  static constexpr std::string_view SONG_1 = "Sounds/song_1";
  static constexpr std::string_view SONG_2 = "Sounds/song_2";
};

}  // namespace scene
