#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/settings/DrawMode.h"

namespace game::solver {

// The game seeds whose deals the solver proved winnable for one draw mode, as tools/seedbank stores them in
// the data folder. The file is text: comment lines starting with "#" (the first one names the command that
// made it), a line "seeds FIRST COUNT" giving the range of game seeds that were tried, then the range as a
// bit map in hexadecimal digits, four seeds a digit, the lowest seed in the digit's lowest bit, a set bit
// for a seed proved winnable. Line breaks between digits are ignored.
class WinnableSeedBank {
 public:
  WinnableSeedBank() = default;
  WinnableSeedBank(int firstSeed, std::vector<bool> winnable);

  // "Databases/WinnableDealsDrawOne" or "...DrawThree".
  static std::string ResourcePath(DrawMode drawMode);
  // Nothing for a text that is not a whole bank.
  static std::optional<WinnableSeedBank> Parse(std::string_view text);
  // The bank the data folder ships; an empty one, with a warning in the log, when it is missing or damaged.
  static WinnableSeedBank Load(DrawMode drawMode);

  // The whole file, with the given comment lines (without their "#") on top.
  std::string Format(const std::vector<std::string>& comments) const;

  // A seed of the bank, each equally likely, drawn from the shared generator; 0 from an empty bank, for the
  // caller to deal as usual.
  int PickSeed() const;
  const std::vector<int>& Seeds() const { return seeds_; }
  bool IsEmpty() const { return seeds_.empty(); }
  int FirstSeed() const { return firstSeed_; }
  int TriedSeeds() const { return static_cast<int>(winnable_.size()); }

 private:
  int firstSeed_ = 1;
  std::vector<bool> winnable_;
  std::vector<int> seeds_;
};

}  // namespace game::solver
