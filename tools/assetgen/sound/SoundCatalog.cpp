/*
 * Builds the list of jobs that turn the designers' functions into finished sounds. Nothing is
 * rendered while the list is made: each entry holds a function that runs when its job is rendered.
 * Songs hand over their own Render unchanged, while effects go through Effect, which adds the
 * silence check, the peak level and the closing fade.
 */
#include "tools/assetgen/sound/SoundCatalog.h"

#include <string>

#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/sound/effects/CardSoundDesigner.h"
#include "tools/assetgen/sound/effects/InterfaceSoundDesigner.h"
#include "tools/assetgen/sound/effects/MagicSoundDesigner.h"
#include "tools/assetgen/sound/music/HarpSong.h"
#include "tools/assetgen/sound/music/LoungeSong.h"

namespace assetgen::sound {

namespace {

// Songs and effects each share one encoder quality, which travels with the job to the writer.
constexpr float SONG_QUALITY = 0.45f;
constexpr float EFFECT_QUALITY = 0.5f;
// Effects peak here; the songs sit well below, at the level of their loudness.
constexpr double PEAK_DB = -3.0;
// Long, dense effects would sound louder than the clicks at the same peak.
constexpr double BUSY_PEAK_DB = -4.5;
// The effects end on a short fade so that nothing is cut off with a click.
constexpr double EFFECT_FADE_SECONDS = 0.004;

// Wraps a designer in a job that checks and finishes its sound. The design parameter is a plain
// function pointer, so the lambdas in the table must stay without captures.
SoundJob Effect(std::string name, double peakDb, SoundBuffer (*design)()) {
  // The captures are copies because the job outlives this call and may run on another thread.
  return {name, EFFECT_QUALITY, [name, peakDb, design] {
            SoundBuffer sound = design();
            // NormalizePeak leaves silence as it is, so an empty design has to be caught here.
            if (sound.Peak() == 0.0f) throw AssetError("the sound " + name + " came out silent");
            sound.NormalizePeak(peakDb);
            // The fade covers 192 frames and follows the levelling, so a peak inside that stretch
            // ends up below peakDb.
            sound.FadeOutTail(EFFECT_FADE_SECONDS);
            return sound;
          }};
}

}  // namespace

std::vector<SoundJob> SoundCatalog::All() {
  return {
      {"song_1", SONG_QUALITY, LoungeSong::Render},
      {"song_2", SONG_QUALITY, HarpSong::Render},
      Effect("card_slide_1", PEAK_DB, [] { return CardSoundDesigner::Slide(1); }),
      Effect("card_slide_2", PEAK_DB, [] { return CardSoundDesigner::Slide(2); }),
      Effect("card_flip_1", PEAK_DB, [] { return CardSoundDesigner::Flip(1); }),
      Effect("card_flip_2", PEAK_DB, [] { return CardSoundDesigner::Flip(2); }),
      Effect("card_foundation", PEAK_DB, CardSoundDesigner::LandOnFoundation),
      Effect("shuffle", PEAK_DB, CardSoundDesigner::Shuffle),
      Effect("deal", BUSY_PEAK_DB, CardSoundDesigner::Deal),
      Effect("replenish", PEAK_DB, CardSoundDesigner::Replenish),
      Effect("reveal_piles", PEAK_DB, MagicSoundDesigner::RevealPiles),
      Effect("button_click", PEAK_DB, InterfaceSoundDesigner::ButtonClick),
      Effect("screen_whoosh", BUSY_PEAK_DB, InterfaceSoundDesigner::ScreenWhoosh),
      Effect("tip_click", PEAK_DB, InterfaceSoundDesigner::TipClick),
      Effect("tip_end", PEAK_DB, InterfaceSoundDesigner::TipEnd),
      Effect("wand_click", PEAK_DB, MagicSoundDesigner::WandClick),
      Effect("wand_reveal", BUSY_PEAK_DB, MagicSoundDesigner::WandReveal),
      Effect("undo_click", PEAK_DB, InterfaceSoundDesigner::UndoClick),
  };
}

}  // namespace assetgen::sound
