#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/killsoak/RoundRecord.h"

namespace killsoak {

// What a soak did and found: the kills by what they cut short, how the store came back, and every fault
// with its round.
class SoakFigures {
 public:
  void Add(const RoundRecord& round);

  int Kills() const { return kills_; }
  int FaultyRounds() const { return static_cast<int>(faultReports_.size()); }
  std::string Report() const;

 private:
  int kills_ = 0;
  std::map<std::string, int> plans_;
  std::map<std::string, int> rightAfter_;
  int watchedNeverCame_ = 0;
  std::map<std::string, int> inFlight_;
  int before_ = 0;
  int atRest_ = 0;
  int after_ = 0;
  int faulty_ = 0;
  int resumed_ = 0;
  int integrityClean_ = 0;
  int journalledActions_ = 0;
  std::vector<std::string> faultReports_;
  // The last round whose resumed match had faults, and those faults.
  int lastResumeFaultRound_ = 0;
  std::vector<std::string> lastResumeFaults_;
};

}  // namespace killsoak
