/*
 * Turns a compile-time table into one pool template per sound effect. LoadSoundEffectTemplates
 * makes an index sequence over the table, MakeTemplates expands it into a SoundTemplate call per
 * row, and that call loads the clip and returns a recipe for an object with an audio source. The
 * result is positional, so the table has to follow the order of the enum.
 */
#include "scene/resources/SoundEffectTemplates.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace scene {

namespace {
using game::SoundEffect;

struct SoundEffectEntry {
  SoundEffect effect;
  const char* objectName;
  std::string_view clip;
};

// In the order of SoundEffect.
constexpr std::array<SoundEffectEntry, game::SOUND_EFFECT_COUNT> SOUND_EFFECTS = {{
    {SoundEffect::GENERIC_BUTTON_CLICK, "GenericButtonClickSFX", "Sounds/button_click"},
    {SoundEffect::SHOW_HIDE_LAYERED_SCREEN, "ShowHideLayeredScreenSFX", "Sounds/screen_whoosh"},
    {SoundEffect::SHUFFLE_CARDS, "ShuffleCardsSFX", "Sounds/shuffle"},
    {SoundEffect::DISTRIBUTE_CARDS, "DistributeCardsSFX", "Sounds/deal"},
    {SoundEffect::REVEAL_PILES_TOP_CARDS, "RevealPilesTopCardsSFX", "Sounds/reveal_piles"},
    {SoundEffect::TIP_CLICK, "TipClickSFX", "Sounds/tip_click"},
    {SoundEffect::TIP_ANIMATION_END, "TipAnimationEndSFX", "Sounds/tip_end"},
    {SoundEffect::MAGIC_WAND_CLICK, "MagicWandClickSFX", "Sounds/wand_click"},
    {SoundEffect::MAGIC_WAND_CARD_REVEAL, "MagicWandCardRevealSFX", "Sounds/wand_reveal"},
    {SoundEffect::UNDO_CLICK, "UndoClickSFX", "Sounds/undo_click"},
    {SoundEffect::REPLENISH, "ReplenishSFX", "Sounds/replenish"},
    {SoundEffect::CARD_MOVED_TO_FOUNDATION, "CardMovedToFoundationSFX", "Sounds/card_foundation"},
    {SoundEffect::MOVING_CARD_1, "MovingCard1SFX", "Sounds/card_slide_1"},
    {SoundEffect::MOVING_CARD_2, "MovingCard2SFX", "Sounds/card_slide_2"},
    {SoundEffect::FLIPPING_CARD_1, "FlippingCard1SFX", "Sounds/card_flip_1"},
    {SoundEffect::FLIPPING_CARD_2, "FlippingCard2SFX", "Sounds/card_flip_2"},
}};

// Compares the index of a row's effect with the row's position, so two swapped rows stop the build
// instead of playing each other's sound.
constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < SOUND_EFFECTS.size(); ++i) {
    if (game::IndexOf(SOUND_EFFECTS[i].effect) != i) return false;
  }
  return true;
}
static_assert(InEnumOrder(), "SOUND_EFFECTS must list the effects in the order of SoundEffect");

game::PoolTemplate SoundTemplate(const SoundEffectEntry& entry) {
  std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(entry.clip);
  // Points to a string literal in the table, which lives as long as the program, so the recipe can
  // keep the bare pointer.
  const char* name = entry.objectName;
  return game::PoolTemplate(name, [clip, name](engine::Scene& scene) -> engine::SceneObject& {
    engine::SceneObject& sound = scene.CreateObject(name);
    auto& source = sound.AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    source.SetLoop(false);
    return sound;
  });
}

template <std::size_t... I>
game::SoundEffectTemplates MakeTemplates(std::index_sequence<I...>) {
  return {SoundTemplate(SOUND_EFFECTS[I])...};
}
}  // namespace

game::SoundEffectTemplates LoadSoundEffectTemplates() {
  return MakeTemplates(std::make_index_sequence<game::SOUND_EFFECT_COUNT>());
}

}  // namespace scene
