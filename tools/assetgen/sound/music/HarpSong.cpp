/*
 * Turns tables of chords and melody notes into a finished looping song. For each chart entry the
 * arranger renders the harp roll and the held pad, then it adds the flute tune, placing every
 * sound on one shared loop track that the mastering step finally turns into a buffer. Timing,
 * velocity and voice seeds draw on a single random stream, so adding, removing or reordering notes
 * also changes the details of those that follow.
 */
#include "tools/assetgen/sound/music/HarpSong.h"

#include <array>
#include <cstddef>
#include <vector>

#include "tools/assetgen/sound/dsp/NoiseSource.h"
#include "tools/assetgen/sound/music/BeatClock.h"
#include "tools/assetgen/sound/music/LoopTrack.h"
#include "tools/assetgen/sound/music/SongMaster.h"
#include "tools/assetgen/sound/voices/FluteVoice.h"
#include "tools/assetgen/sound/voices/PadVoice.h"
#include "tools/assetgen/sound/voices/PluckedStringVoice.h"

namespace assetgen::sound {

namespace {

constexpr double BEATS_PER_MINUTE = 72.0;
constexpr int BARS = 24;
constexpr double BEATS_PER_BAR = 4.0;

// What the harp rolls through, low to high, and what the pad holds.
struct Harmony {
  std::array<int, 6> harp;
  std::array<int, 4> pad;
};

// Notes are MIDI numbers, and the harp's must ascend for the rolls to keep their contour. B_MIN9
// differs from B_MIN7 only in the harp's top note, 73 instead of 69.
constexpr Harmony D_ADD9{{50, 57, 64, 66, 69, 74}, {62, 66, 69, 76}};
constexpr Harmony B_MIN7{{47, 54, 61, 62, 66, 69}, {62, 66, 69, 73}};
constexpr Harmony B_MIN9{{47, 54, 61, 62, 66, 73}, {62, 66, 69, 73}};
constexpr Harmony G_MAJ9{{43, 50, 57, 59, 62, 66}, {59, 62, 66, 69}};
constexpr Harmony G_MAJ7{{43, 50, 54, 59, 62, 66}, {55, 59, 62, 66}};
constexpr Harmony A_SUS4{{45, 52, 57, 59, 62, 64}, {57, 62, 64, 69}};
constexpr Harmony A_MAJOR{{45, 52, 57, 61, 64, 69}, {57, 61, 64, 69}};
constexpr Harmony A_7_SUS4{{45, 52, 55, 57, 62, 64}, {55, 62, 64, 69}};
constexpr Harmony A_ADD9{{45, 52, 59, 61, 64, 69}, {57, 61, 64, 71}};
constexpr Harmony E_MIN9{{40, 47, 54, 55, 59, 66}, {55, 59, 62, 66}};
constexpr Harmony F_SHARP_MIN7{{42, 49, 57, 61, 64, 69}, {57, 61, 64, 66}};
constexpr Harmony D_OVER_F_SHARP{{42, 50, 57, 62, 64, 66}, {57, 62, 66, 69}};

// The beat counts from 0 within the bar, and beats is the length. An entry may last at most 4
// beats, since a roll pattern has only eight eighths.
struct ChartEntry {
  int bar;
  double beat;
  double beats;
  Harmony harmony;
};

// The entries cover all 24 bars without a gap; bars 3 and 15 are split into two halves, which
// makes 26.
constexpr std::array<ChartEntry, 26> CHART = {{
    {0, 0, 4, D_ADD9},   {1, 0, 4, B_MIN7},    {2, 0, 4, G_MAJ9},          {3, 0, 2, A_SUS4},
    {3, 2, 2, A_MAJOR},  {4, 0, 4, B_MIN9},    {5, 0, 4, G_MAJ7},          {6, 0, 4, E_MIN9},
    {7, 0, 4, A_7_SUS4}, {8, 0, 4, G_MAJ9},    {9, 0, 4, A_ADD9},          {10, 0, 4, F_SHARP_MIN7},
    {11, 0, 4, B_MIN9},  {12, 0, 4, E_MIN9},   {13, 0, 4, D_OVER_F_SHARP}, {14, 0, 4, G_MAJ9},
    {15, 0, 2, A_SUS4},  {15, 2, 2, A_MAJOR},  {16, 0, 4, D_ADD9},         {17, 0, 4, B_MIN7},
    {18, 0, 4, G_MAJ9},  {19, 0, 4, A_SUS4},   {20, 0, 4, B_MIN9},         {21, 0, 4, G_MAJ7},
    {22, 0, 4, E_MIN9},  {23, 0, 4, A_7_SUS4},
}};

struct TuneNote {
  int bar;
  double beat;
  double beats;
  int midi;
};

// Entries need not be in time order, because each note is placed by its own bar and beat; the last
// five belong to bars 4 to 7.
constexpr std::array<TuneNote, 42> TUNE = {{
    {8, 0.0, 1.5, 71},
    {8, 1.5, 0.5, 74},
    {8, 2.0, 2.0, 78},
    {9, 0.0, 3.0, 76},
    {9, 3.0, 1.0, 73},
    {10, 0.0, 1.5, 69},
    {10, 1.5, 0.5, 73},
    {10, 2.0, 2.0, 76},
    {11, 0.0, 3.0, 74},
    {11, 3.0, 1.0, 73},
    {12, 0.0, 2.0, 71},
    {12, 2.0, 1.0, 67},
    {12, 3.0, 1.0, 71},
    {13, 0.0, 3.0, 69},
    {13, 3.0, 1.0, 74},
    {14, 0.0, 1.5, 78},
    {14, 1.5, 0.5, 76},
    {14, 2.0, 2.0, 74},
    {15, 0.0, 2.0, 76},
    {15, 2.0, 2.0, 73},
    {16, 0.0, 3.0, 78},
    {16, 3.0, 1.0, 76},
    {17, 0.0, 2.0, 74},
    {17, 2.0, 1.0, 73},
    {17, 3.0, 1.0, 71},
    {18, 0.0, 3.0, 74},
    {18, 3.0, 1.0, 71},
    {19, 0.0, 2.0, 69},
    {19, 2.0, 2.0, 71},
    {20, 0.0, 1.5, 73},
    {20, 1.5, 0.5, 74},
    {20, 2.0, 2.0, 78},
    {21, 0.0, 3.0, 78},
    {21, 3.0, 1.0, 76},
    {22, 0.0, 2.0, 74},
    {22, 2.0, 2.0, 71},
    {23, 0.0, 4.0, 76},
    // Two breaths of the tune's opening in the harp-only eight, an octave down, to keep the thread.
    {5, 2.0, 2.0, 66},
    {6, 0.0, 2.0, 67},
    {6, 2.0, 2.0, 66},
    {7, 0.0, 3.0, 64},
    {4, 2.0, 2.0, 69},
}};

// Orders in which the harp walks through its six notes over eight eighths.
constexpr std::array<std::array<int, 8>, 3> ROLLS = {{
    {0, 1, 2, 3, 4, 5, 4, 2},
    {0, 2, 1, 3, 2, 4, 3, 5},
    {0, 1, 2, 4, 3, 5, 4, 3},
}};

// Beats from the start of the song: bar 5, beat 2 is 5 * 4 + 2 = 22.
double BeatOf(int bar, double beat) { return bar * BEATS_PER_BAR + beat; }

class Arranger {
 public:
  // A swing of 0.5 keeps the eighths straight. The loop lasts 24 * 4 beats of 60 / 72 s each, 80 s
  // in all.
  Arranger()
      : clock_(BEATS_PER_MINUTE, 0.5),
        track_(BARS * BEATS_PER_BAR * clock_.SecondsPerBeat()),
        random_(0x4A2B50B6) {}

  // Meant for one call per arranger: a second would add the song again on top of the first and
  // carry on along the random stream.
  SoundBuffer Render() {
    for (const ChartEntry& entry : CHART) {
      Roll(entry);
      Pad(entry);
    }
    for (const TuneNote& note : TUNE) Tune(note);
    return SongMaster::Finish(track_, {{0.86, 0.35, 0.03}, 1.0f, -20.0});
  }

 private:
  // Shifts a note by up to 8 ms either way. On the song's first beat the result can be negative,
  // which the track wraps round to the end of the loop.
  double Humanized(double beat) { return clock_.Seconds(beat) + random_.Uniform(-0.008, 0.008); }
  double HeldSeconds(double beats) const { return beats * clock_.SecondsPerBeat(); }

  void Roll(const ChartEntry& entry) {
    // The pattern changes with the bar, in a cycle of three. Both halves of a split bar start the
    // same pattern afresh: in bar 3 each chord plays steps 0, 1, 2, 3.
    const std::array<int, 8>& roll = ROLLS[static_cast<std::size_t>(entry.bar) % ROLLS.size()];
    const auto eighths = static_cast<int>(2.0 * entry.beats);
    for (int eighth = 0; eighth < eighths; ++eighth) {
      const int midi = entry.harmony.harp[static_cast<std::size_t>(roll[static_cast<std::size_t>(eighth)])];
      const double beat = BeatOf(entry.bar, entry.beat + 0.5 * eighth);
      // The first eighth of each chord is accented, so a split bar gets a second accent on beat 2.
      const double velocity = (eighth == 0 ? 0.75 : 0.5) + random_.Uniform(-0.07, 0.07);
      // Low strings on the left, high on the right, as the harp stands before the listener.
      const float pan = static_cast<float>((midi - 60) / 30.0);
      // The harp's notes run from 40 to 74, so the pan stays between about -0.67 and 0.47.
      track_.Place(harp_.Render({static_cast<double>(midi), velocity, 0.0, random_.Seed()}), Humanized(beat),
                   0.53f, pan, 0.45f);
    }
  }

  void Pad(const ChartEntry& entry) {
    // The pad keeps to the exact beat, without the random shift that the harp and flute get.
    const double start = clock_.Seconds(BeatOf(entry.bar, entry.beat));
    // The notes of the chord alternate between the sides, which makes the pad wide.
    for (std::size_t n = 0; n < entry.harmony.pad.size(); ++n) {
      const std::vector<float> sound = pad_.Render(
          {static_cast<double>(entry.harmony.pad[n]), 0.4, HeldSeconds(entry.beats), random_.Seed()});
      track_.Place(sound, start, 0.22f, n % 2 == 0 ? -0.6f : 0.6f, 0.55f);
    }
  }

  void Tune(const TuneNote& note) {
    const double beat = BeatOf(note.bar, note.beat);
    // The notes before bar 8 are the quiet reminders under the harp, so they get the lower gain.
    const bool echo = note.bar < 8;
    // Holding 93% of the written length separates the notes: one beat is 0.833 s and is held for
    // 0.775 s.
    const std::vector<float> sound =
        flute_.Render({static_cast<double>(note.midi), 0.55 + random_.Uniform(-0.05, 0.05),
                       HeldSeconds(note.beats) * 0.93, random_.Seed()});
    track_.Place(sound, Humanized(beat), echo ? 0.15f : 0.24f, 0.15f, 0.45f);
  }

  // Must stay declared before the track, whose length is computed from the clock during
  // construction.
  BeatClock clock_;
  LoopTrack track_;
  NoiseSource random_;
  PluckedStringVoice harp_;
  PadVoice pad_;
  FluteVoice flute_;
};

}  // namespace

// A fresh arranger gives each call an empty track and a restarted random stream.
SoundBuffer HarpSong::Render() { return Arranger().Render(); }

}  // namespace assetgen::sound
