#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// Makes new inputs from a corpus by small random edits (bits, bytes, cut and copied runs, splices with
// another input, the tokens and numbers that readers of JSON and numbers trip on), from a fixed seed, so
// that a run of the test build is the same every time and a failure replays.
class InputMutator {
 public:
  InputMutator(std::uint64_t seed, std::size_t maxSize);

  std::string Mutate(const std::vector<std::string>& corpus);

 private:
  std::uint64_t Next();
  std::size_t Below(std::size_t bound);
  void EditOnce(std::string& input, const std::vector<std::string>& corpus);

  std::uint64_t state_;
  std::size_t maxSize_;
};

}  // namespace fuzz
