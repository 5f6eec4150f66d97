#pragma once

namespace game {
class AnimationRepository;
class FXRepository;
class SfxPools;
class SongRepository;
}  // namespace game

namespace scene {

// The repositories as the game reaches them; the static operations need none of these, the songs do.
struct ResourceHandles {
  game::AnimationRepository* animationRepository = nullptr;
  game::FXRepository* fxRepository = nullptr;
  game::SfxPools* sfxPools = nullptr;
  game::SongRepository* songRepository = nullptr;
};

}  // namespace scene
