/*
 * Renders and encodes the catalog's jobs on several threads. The workers share a constant job list
 * and draw indices from one atomic counter, so no job is taken twice and a long one holds up only
 * its own thread.
 */
#include "tools/assetgen/sound/SoundGenerator.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/sound/OggVorbisWriter.h"
#include "tools/assetgen/sound/SoundCatalog.h"

namespace assetgen {

std::size_t GenerateSounds(const std::filesystem::path& dataFolder) {
  const std::filesystem::path folder = dataFolder / "Sounds";
  std::error_code folderError;
  std::filesystem::create_directories(folder, folderError);
  if (folderError)
    throw AssetError("cannot create the folder " + folder.string() + ": " + folderError.message());

  const std::vector<sound::SoundJob> jobs = sound::SoundCatalog::All();
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex failureMutex;
  std::string failure;

  const auto work = [&] {
    try {
      // The failure flag is read between jobs, so a job already running elsewhere still finishes.
      for (std::size_t i = next++; i < jobs.size() && !failed; i = next++) {
        const sound::SoundJob& job = jobs[i];
        sound::OggVorbisWriter::Write(job.render(), folder / (job.name + ".ogg"), job.quality);
      }
    } catch (const std::exception& error) {
      const std::lock_guard lock(failureMutex);
      // Only the first thread to set the flag stores its message.
      if (!failed.exchange(true)) failure = error.what();
    }
  };

  // hardware_concurrency may return 0, hence the lower bound of one.
  const unsigned threadCount =
      std::clamp<unsigned>(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(jobs.size()));
  std::vector<std::thread> workers;
  // Counting starts at 1 because the calling thread works too.
  for (unsigned i = 1; i < threadCount; ++i) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
  if (failed) throw AssetError(failure);
  return jobs.size();
}

}  // namespace assetgen
