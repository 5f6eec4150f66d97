/*
 * Turns a list of sprite jobs into image files using a pool of workers. Run first checks the paths
 * and makes the folders on the calling thread, then the workers claim jobs by index, paint each on
 * its own canvas and pass it to Save. The workers share only the job list, the index counter and
 * the failure record.
 */
#include "tools/assetgen/JobRunner.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/JpegWriter.h"
#include "tools/assetgen/PngWriter.h"
#include "tools/assetgen/StraightAlphaImage.h"
#include "tools/assetgen/WebpWriter.h"

namespace assetgen {

namespace {

// Compares whole path components, so "a..b.png" passes, while "x/../y.png" is refused even though
// it would resolve inside the folder.
bool StaysInside(const std::filesystem::path& file) {
  if (file.empty() || file.is_absolute()) return false;
  return std::none_of(file.begin(), file.end(),
                      [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

JobRunner::JobRunner(std::filesystem::path outputFolder, unsigned threads)
    : outputFolder_(std::move(outputFolder)), threads_(std::max(1u, threads)) {}

void JobRunner::MakeFolders(const std::vector<SpriteJob>& jobs) const {
  std::vector<std::filesystem::path> files;
  for (const SpriteJob& job : jobs) {
    files.push_back(job.file);
    for (const DerivedSprite& derived : job.derived) files.push_back(derived.file);
  }
  // The set drops duplicate parents, and starting it with the output folder creates that folder
  // even for an empty job list. Folders are made only after every path has passed the check.
  std::set<std::filesystem::path> folders{outputFolder_};
  for (const std::filesystem::path& file : files) {
    if (!StaysInside(file)) throw AssetError("refusing to write outside the output folder: " + file.string());
    folders.insert((outputFolder_ / file).parent_path());
  }
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw AssetError("cannot create the folder " + folder.string() + ": " + error.message());
  }
}

void JobRunner::Save(const Canvas& canvas, const std::filesystem::path& file) const {
  // A Cairo context keeps its first error and ignores later drawing, so one check after painting
  // covers every call the painter made.
  if (cairo_status(canvas.Context()) != CAIRO_STATUS_SUCCESS) {
    throw AssetError("drawing " + file.string() +
                     " failed: " + cairo_status_to_string(cairo_status(canvas.Context())));
  }
  const std::filesystem::path path = outputFolder_ / file;
  const std::filesystem::path kind = file.extension();
  if (kind == ".jpg") {
    JpegWriter::Write(StraightAlphaImage(canvas.Surface()), path);
  } else if (kind == ".webp") {
    WebpWriter::Write(StraightAlphaImage(canvas.Surface()), path);
  } else {
    PngWriter::Write(StraightAlphaImage(canvas.Surface()), path);
  }
  // The game looks for a PNG, then a JPEG, then a WebP file: a picture an older generator wrote in another
  // kind would shadow this one, or lie unused in the data folder.
  for (const char* other : {".png", ".jpg", ".webp"}) {
    if (kind == other) continue;
    std::filesystem::path stale = path;
    stale.replace_extension(other);
    std::error_code ignored;
    std::filesystem::remove(stale, ignored);
  }
}

void JobRunner::Run(const std::vector<SpriteJob>& jobs) const {
  MakeFolders(jobs);

  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex failureMutex;
  std::string failure;

  const auto work = [&] {
    try {
      const FontLibrary fonts;
      // The atomic increment gives each index to one worker. A failure elsewhere stops new jobs
      // from starting, but jobs already under way run on.
      for (std::size_t i = next++; i < jobs.size() && !failed; i = next++) {
        const SpriteJob& job = jobs[i];
        const Canvas canvas(job.width, job.height);
        job.paint(canvas.Context(), fonts);
        Save(canvas, job.file);
        // Derived sprites are painted from the finished parent surface, so they stay in the same
        // job, while its canvas is still alive.
        for (const DerivedSprite& derived : job.derived) {
          const Canvas derivedCanvas(derived.width, derived.height);
          derived.paint(derivedCanvas.Context(), canvas.Surface());
          Save(derivedCanvas, derived.file);
        }
      }
    } catch (const std::exception& error) {
      const std::lock_guard lock(failureMutex);
      // Only the first worker to fail stores its message; exchange returns true for later ones.
      if (!failed.exchange(true)) failure = error.what();
    }
  };

  // The calling thread is one of the workers: 8 threads and 3 jobs give a count of 3, so two are
  // started and the caller makes the third.
  const unsigned threadCount = std::min<std::size_t>(threads_, std::max<std::size_t>(1, jobs.size()));
  std::vector<std::thread> workers;
  for (unsigned i = 1; i < threadCount; ++i) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
  // After the joins no worker can still touch the message, so it is read without the lock.
  if (failed) throw AssetError(failure);
}

}  // namespace assetgen
