#pragma once

#include <filesystem>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/SpriteJob.h"

namespace assetgen {

// Draws and saves jobs on a few threads into one output folder. Every file a job names must lie
// inside that folder; its subfolders are made as needed. The first failure stops the run and is
// thrown as an AssetError once the threads have finished.
class JobRunner {
 public:
  JobRunner(std::filesystem::path outputFolder, unsigned threads);

  void Run(const std::vector<SpriteJob>& jobs) const;

 private:
  void MakeFolders(const std::vector<SpriteJob>& jobs) const;
  void Save(const Canvas& canvas, const std::filesystem::path& file) const;

  std::filesystem::path outputFolder_;
  unsigned threads_;
};

}  // namespace assetgen
