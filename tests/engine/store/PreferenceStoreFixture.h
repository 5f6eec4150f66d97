/*
 * Gives each store test a temporary folder of its own, with the preferences file's path in it, and
 * an empty captured log to start from.
 */
#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::ClearCaptured(); }

  std::filesystem::path File() const { return folder_.Path() / "preferences.db"; }
  const std::filesystem::path& Folder() const { return folder_.Path(); }

 private:
  TemporaryFolder folder_;
};

}  // namespace engine
