#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace killsoak {

// How a soak runs: its rounds, its seed, where it works, and where it keeps the rounds that found faults.
struct SoakOptions {
  int rounds = 8;
  std::uint32_t seed = 1;
  // Sessions on the headless runtime even where there is a display.
  bool headless = false;
  // The store, the journals and the judge's copies; made when absent.
  std::filesystem::path work;
  // When set, each faulty round's journal and the store it left go to <keep>/round-NNN.
  std::filesystem::path keep;
  // Each round's line on the standard output as it ends.
  bool verbose = false;

  // Nothing when an argument is missing or unknown; the work folder is required.
  static std::optional<SoakOptions> Parse(const std::vector<std::string>& arguments);
};

}  // namespace killsoak
