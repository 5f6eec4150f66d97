#pragma once

namespace assetgen::sound {

// Turns beats into seconds at a steady tempo. With swing, the second eighth of every beat comes
// late: swing is where it falls within the beat, 0.5 for straight eighths and 2/3 for a full
// triplet lilt. Positions between the eighths are stretched to match, so a swung sixteenth lands
// where a drummer would put it.
class BeatClock {
 public:
  BeatClock(double beatsPerMinute, double swing);

  double Seconds(double beat) const;
  double SecondsPerBeat() const { return secondsPerBeat_; }

 private:
  double secondsPerBeat_;
  double swing_;
};

}  // namespace assetgen::sound
