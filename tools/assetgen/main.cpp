// assetgen: draws every sprite of the game into the data folder given on the command line.

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

#include "tools/assetgen/JobRunner.h"
#include "tools/assetgen/art/SpriteCatalog.h"
#include "tools/assetgen/sound/SoundGenerator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: assetgen <data folder>\n");
    // Wrong usage exits with 2, which a calling script can tell from the 1 of a failed run.
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  try {
    const std::vector<assetgen::SpriteJob> jobs = assetgen::SpriteCatalog::All();
    assetgen::JobRunner(argv[1], std::thread::hardware_concurrency()).Run(jobs);
    std::size_t files = 0;
    // A job counts as one file plus one for each derived entry, so a job with two derived entries
    // adds 3.
    for (const assetgen::SpriteJob& job : jobs) files += 1 + job.derived.size();
    // Sounds follow the sprites; an exception from either skips the summary and ends in the
    // handler below.
    files += assetgen::GenerateSounds(argv[1]);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::printf("assetgen: %zu files in %s (%.2f s)\n", files, argv[1], took.count());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "assetgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
