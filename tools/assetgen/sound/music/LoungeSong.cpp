/*
 * Arranges a looping song from constant tables and returns it as a mastered stereo buffer. For
 * each chart entry the piano comps the chord and the bass plays its root, stepping towards the
 * next chord where the entry ends a bar; then come the drums bar by bar and the tune note by note.
 * Positions stay in beats until the clock turns them into seconds, and the rendered notes gather
 * on one loop track that wraps whatever falls outside it. The parts share one random stream, so a
 * draw added in one place shifts those that follow.
 */
#include "tools/assetgen/sound/music/LoungeSong.h"

#include <array>
#include <cstddef>
#include <vector>

#include "tools/assetgen/sound/dsp/NoiseSource.h"
#include "tools/assetgen/sound/music/BeatClock.h"
#include "tools/assetgen/sound/music/LoopTrack.h"
#include "tools/assetgen/sound/music/SongMaster.h"
#include "tools/assetgen/sound/voices/BrushKit.h"
#include "tools/assetgen/sound/voices/ElectricPianoVoice.h"
#include "tools/assetgen/sound/voices/MalletVoice.h"
#include "tools/assetgen/sound/voices/SoftBassVoice.h"

namespace assetgen::sound {

namespace {

constexpr double BEATS_PER_MINUTE = 80.0;
constexpr double SWING = 0.62;
constexpr int BARS = 24;
constexpr double BEATS_PER_BAR = 4.0;

// MIDI note numbers, with the voicing in rising order: Comp rolls through it from index 0 and
// accents the last note as the top voice. F_MAJ9 is A3, C4, E4, G4 over the bass's F2, which
// supplies the root that the hands leave out.
struct Chord {
  int bass;
  std::array<int, 4> voicing;
};

// Rootless voicings kept between E3 and A4 so that the hands barely move from chord to chord.
constexpr Chord F_MAJ9{41, {57, 60, 64, 67}};
constexpr Chord D_MIN9{38, {57, 60, 64, 65}};
constexpr Chord G_MIN9_OPEN{43, {57, 58, 62, 65}};
// The same four pitches as the open form with its top F, 65, dropped an octave to 53.
constexpr Chord G_MIN9{43, {53, 57, 58, 62}};
constexpr Chord C_9{36, {58, 62, 64, 67}};
// Follows C_9 in the chart, and only one voice moves: 62 falls to 61.
constexpr Chord C_7_FLAT9{36, {58, 61, 64, 67}};
// C_7_FLAT9 with 64 and 67 an octave lower, at 52 and 55. Coming from G_MIN9 the voices then move
// by two semitones at most: 53 to 52, 57 to 55, 58 stays, 62 to 61.
constexpr Chord C_7_FLAT9_LOW{36, {52, 55, 58, 61}};
constexpr Chord C_13{36, {58, 62, 64, 69}};
constexpr Chord A_MIN9{45, {55, 59, 60, 64}};
constexpr Chord D_9{38, {54, 57, 60, 64}};
constexpr Chord D_7_FLAT9{38, {54, 57, 60, 63}};
constexpr Chord C_MIN9{36, {51, 55, 58, 62}};
constexpr Chord F_13{41, {51, 55, 57, 62}};
constexpr Chord B_FLAT_MAJ9{46, {57, 60, 62, 65}};
constexpr Chord E_FLAT_9{39, {55, 58, 61, 65}};

// Bars count from 0 and beat is the offset within the bar. Entries must stand in playing order,
// since Bass takes the following entry as the chord to lead into. Lengths are 4 or 2 beats;
// anything under a whole bar gets the half-bar rhythms.
struct ChartEntry {
  int bar;
  double beat;
  double beats;
  Chord chord;
};

// A, then B in the subdominant by way of the backdoor, then A again with the turnaround home.
constexpr std::array<ChartEntry, 30> CHART = {{
    {0, 0, 4, F_MAJ9},     {1, 0, 4, D_MIN9},         {2, 0, 4, G_MIN9_OPEN},  {3, 0, 2, C_9},
    {3, 2, 2, C_7_FLAT9},  {4, 0, 4, A_MIN9},         {5, 0, 4, D_9},          {6, 0, 4, G_MIN9},
    {7, 0, 2, C_MIN9},     {7, 2, 2, F_13},           {8, 0, 4, B_FLAT_MAJ9},  {9, 0, 4, E_FLAT_9},
    {10, 0, 4, A_MIN9},    {11, 0, 4, D_7_FLAT9},     {12, 0, 4, G_MIN9},      {13, 0, 4, C_13},
    {14, 0, 2, A_MIN9},    {14, 2, 2, D_9},           {15, 0, 2, G_MIN9},      {15, 2, 2, C_7_FLAT9_LOW},
    {16, 0, 4, F_MAJ9},    {17, 0, 4, D_MIN9},        {18, 0, 4, G_MIN9_OPEN}, {19, 0, 2, C_9},
    {19, 2, 2, C_7_FLAT9}, {20, 0, 4, A_MIN9},        {21, 0, 4, D_9},         {22, 0, 4, G_MIN9},
    {23, 0, 2, G_MIN9},    {23, 2, 2, C_7_FLAT9_LOW},
}};

// Order in the table does not matter for timing, as each note carries its own position, but it
// does decide which random draws a note gets. Keep the array size equal to the number of notes: a
// shortfall would be filled with zeroed notes at bar 0.
struct TuneNote {
  int bar;
  double beat;
  double beats;
  int midi;
};

// The vibraphone's tune over B and the returning A.
constexpr std::array<TuneNote, 58> TUNE = {{
    {8, 0.5, 1.0, 74},
    {8, 1.5, 0.5, 72},
    {8, 2.0, 2.0, 69},
    {9, 0.5, 0.5, 67},
    {9, 1.0, 0.5, 70},
    {9, 1.5, 2.5, 72},
    {10, 0.0, 1.0, 71},
    {10, 1.0, 0.5, 72},
    {10, 1.5, 0.5, 74},
    {10, 2.0, 2.0, 76},
    {11, 0.0, 1.0, 75},
    {11, 1.0, 1.0, 74},
    {11, 2.0, 1.5, 72},
    {11, 3.5, 0.5, 69},
    {12, 0.0, 1.0, 74},
    {12, 1.0, 0.5, 72},
    {12, 1.5, 1.5, 70},
    {12, 3.0, 1.0, 69},
    {13, 0.0, 2.5, 69},
    {13, 2.5, 0.5, 70},
    {13, 3.0, 1.0, 72},
    {14, 0.0, 1.5, 72},
    {14, 1.5, 0.5, 71},
    {14, 2.0, 1.5, 72},
    {14, 3.5, 0.5, 74},
    {15, 0.0, 1.5, 77},
    {15, 1.5, 0.5, 74},
    {15, 2.0, 1.0, 73},
    {15, 3.0, 1.0, 70},
    {16, 0.0, 1.5, 69},
    {16, 1.5, 0.5, 72},
    {16, 2.0, 1.5, 76},
    {16, 3.5, 0.5, 79},
    {17, 0.0, 2.0, 77},
    {17, 2.0, 0.5, 76},
    {17, 2.5, 1.5, 74},
    {18, 0.0, 1.5, 70},
    {18, 1.5, 0.5, 72},
    {18, 2.0, 2.0, 74},
    {19, 0.0, 1.5, 76},
    {19, 1.5, 0.5, 74},
    {19, 2.0, 1.0, 73},
    {19, 3.0, 1.0, 70},
    {20, 0.0, 2.0, 72},
    {20, 2.5, 1.5, 76},
    {21, 0.0, 1.5, 78},
    {21, 1.5, 0.5, 76},
    {21, 2.0, 2.0, 74},
    {22, 0.0, 1.5, 70},
    {22, 1.5, 0.5, 69},
    {22, 2.0, 1.0, 67},
    {22, 3.0, 1.0, 65},
    {23, 0.0, 2.0, 64},
    {23, 2.0, 2.0, 67},
    // A last answer in the space the tune leaves before the top comes round.
    {7, 2.5, 0.5, 74},
    {7, 3.0, 0.5, 72},
    {7, 3.5, 0.5, 69},
    {3, 2.5, 1.5, 73},
}};

// The beat is relative to the chord's start, not to the bar.
struct Hit {
  double beat;
  double beats;
};

// Comping rhythms for a whole-bar chord and for a half-bar one. Negative beats anticipate the
// chord by a swung eighth, the pianist's push into the bar.
const std::vector<std::vector<Hit>> BAR_RHYTHMS = {
    {{0.0, 1.7}, {2.5, 1.3}},
    {{0.0, 3.6}},
    {{-0.5, 2.3}, {2.0, 1.4}},
    {{0.0, 1.0}, {1.5, 0.4}, {3.0, 0.9}},
};
// Both end 1.8 beats after the chord's start, the second because -0.5 + 2.3 = 1.8, just inside the
// chord's two beats.
const std::vector<std::vector<Hit>> HALF_BAR_RHYTHMS = {{{0.0, 1.8}}, {{-0.5, 2.3}}};

// Beats from the top of the song: bar 3, beat 2.5 gives 14.5. A push into bar 0 gives -0.5, which
// the loop track wraps to the song's end.
double BeatOf(int bar, double beat) { return bar * BEATS_PER_BAR + beat; }

// Meant for one Render per object: the track keeps what was placed on it, so a second call would
// lay the whole song over the first.
class Arranger {
 public:
  Arranger()
      : clock_(BEATS_PER_MINUTE, SWING),
        track_(BARS * BEATS_PER_BAR * clock_.SecondsPerBeat()),
        random_(0x10F1C0FFEE) {}

  SoundBuffer Render() {
    for (std::size_t i = 0; i < CHART.size(); ++i) {
      const ChartEntry& entry = CHART[i];
      // The last chord leads into the first. Bar 23 is odd, so the bass comes down into F from 41
      // + 1 = 42.
      const ChartEntry& next = CHART[(i + 1) % CHART.size()];
      Comp(entry);
      Bass(entry, next);
    }
    for (int bar = 0; bar < BARS; ++bar) Drums(bar);
    for (const TuneNote& note : TUNE) Tune(note);
    // The reverb returns at 0.9 and the mix is brought to -20 LUFS before the limiter.
    return SongMaster::Finish(track_, {{0.8, 0.45, 0.018}, 0.9f, -20.0});
  }

 private:
  // A hand is never exactly on the grid: a few milliseconds either way.
  double Humanized(double beat) { return clock_.Seconds(beat) + random_.Uniform(-0.006, 0.006); }
  // A difference of two clock times rather than beats times a constant, because under swing the
  // same number of beats can last longer or shorter depending on where it starts.
  double HeldSeconds(double beat, double beats) const {
    return clock_.Seconds(beat + beats) - clock_.Seconds(beat);
  }

  void Comp(const ChartEntry& entry) {
    // From bar 8 the vibraphone has the lead, so the piano drops from 0.5 to 0.42 to make room.
    const bool tuneSection = entry.bar >= 8;
    const std::vector<std::vector<Hit>>& rhythms =
        entry.beats >= BEATS_PER_BAR ? BAR_RHYTHMS : HALF_BAR_RHYTHMS;
    const auto choice = static_cast<std::size_t>(random_.Uniform(0.0, static_cast<double>(rhythms.size())));
    for (const Hit& hit : rhythms[choice]) {
      const double beat = BeatOf(entry.bar, entry.beat + hit.beat);
      // Drawn once per hit, so the four notes shift together and the roll between them stays even
      // at 9 ms a note, 27 ms in all.
      const double start = Humanized(beat);
      const double velocity = (tuneSection ? 0.42 : 0.5) + random_.Uniform(-0.06, 0.06);
      for (std::size_t n = 0; n < entry.chord.voicing.size(); ++n) {
        // A slight roll from the bottom note up, the top voice a touch louder.
        const double noteVelocity = velocity + (n + 1 == entry.chord.voicing.size() ? 0.08 : 0.0);
        const std::vector<float> sound = piano_.Render(
            {static_cast<double>(entry.chord.voicing[n]), noteVelocity, HeldSeconds(beat, hit.beats)});
        // The voices spread from -0.35 for the lowest to 0.10 for the highest.
        track_.Place(sound, start + 0.009 * n, 0.27f, -0.35f + 0.15f * n, 0.3f);
      }
    }
  }

  void Bass(const ChartEntry& entry, const ChartEntry& next) {
    const int root = entry.chord.bass;
    const double first = BeatOf(entry.bar, entry.beat);
    // False only for the first of two chords in a bar. That one gets no approach note and holds
    // its root for 1.8 beats instead, right up to the second chord.
    const bool endsBar = entry.beat + entry.beats >= BEATS_PER_BAR;
    // Step into the next chord from a semitone away, from below or above by turns.
    const int approach = next.chord.bass + (entry.bar % 2 == 0 ? -1 : 1);
    if (entry.beats >= BEATS_PER_BAR) {
      PlayBass(root, first, 1.5, 0.85);
      // The fifth above the root, on beat 2. It ends by beat 3.2, clear of the approach note at
      // 3.5.
      PlayBass(root + 7, first + 2.0, 1.2, 0.6);
    } else {
      PlayBass(root, first, endsBar ? 1.3 : 1.8, 0.8);
    }
    if (endsBar) PlayBass(approach, first + entry.beats - 0.5, 0.4, 0.55);
  }

  // Notes sound for 92% of their written length, which leaves a small gap before the next one.
  void PlayBass(int midi, double beat, double beats, double velocity) {
    track_.Place(bass_.Render({static_cast<double>(midi), velocity, HeldSeconds(beat, beats) * 0.92}),
                 Humanized(beat), 0.45f, 0.0f, 0.04f);
  }

  // Kick on 0 and 2.5, with a lighter one on 1.5 in odd bars; the fill falls in bars 7, 15 and 23.
  void Drums(int bar) {
    const double top = BeatOf(bar, 0.0);
    const bool fill = bar % 8 == 7;
    Kick(top, 0.8);
    Kick(top + 2.5, 0.55);
    if (bar % 2 == 1) Kick(top + 1.5, 0.35);
    for (const double backbeat : {1.0, 3.0}) Slap(top + backbeat, 0.7);
    // The last bar of each eight walks into the next with ghosted slaps on the triplets.
    if (fill) {
      for (const double ghost : {3.333, 3.667}) Slap(top + ghost, 0.3);
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
      const double beat = top + 0.5 * eighth;
      const double velocity = (eighth % 2 == 0 ? 0.55 : 0.35) + random_.Uniform(-0.08, 0.08);
      track_.Place(kit_.Tick(velocity, random_.Seed()), Humanized(beat), 0.4f, 0.35f, 0.1f);
    }
    // Two sweeps of two beats each, 1.5 s, laid end to end. They start on the clock itself,
    // without the random shift the struck pieces get.
    for (const double half : {0.0, 2.0}) {
      track_.Place(kit_.Sweep(2.0 * clock_.SecondsPerBeat(), 0.5, random_.Seed()), clock_.Seconds(top + half),
                   0.2f, -0.3f, 0.15f);
    }
  }

  void Kick(double beat, double velocity) {
    track_.Place(kit_.Kick(velocity), Humanized(beat), 1.0f, 0.0f, 0.02f);
  }

  void Slap(double beat, double velocity) {
    track_.Place(kit_.Slap(velocity, random_.Seed()), Humanized(beat), 0.8f, 0.15f, 0.2f);
  }

  void Tune(const TuneNote& note) {
    const double beat = BeatOf(note.bar, note.beat);
    const std::vector<float> sound =
        mallet_.Render({static_cast<double>(note.midi), 0.6 + random_.Uniform(-0.08, 0.08),
                        HeldSeconds(beat, note.beats) * 0.95});
    // Notes before bar 8 are the short answers between the piano's phrases, kept lower than the
    // lead.
    const bool answer = note.bar < 8;
    track_.Place(sound, Humanized(beat), answer ? 0.3f : 0.45f, 0.12f, 0.4f);
  }

  // Must be declared before track_: members are initialised in this order, and the track's length
  // is computed from the clock.
  BeatClock clock_;
  LoopTrack track_;
  NoiseSource random_;
  ElectricPianoVoice piano_;
  SoftBassVoice bass_;
  BrushKit kit_;
  MalletVoice mallet_;
};

}  // namespace

// A fresh Arranger each time starts with an empty track and the random stream at its fixed seed.
SoundBuffer LoungeSong::Render() { return Arranger().Render(); }

}  // namespace assetgen::sound
