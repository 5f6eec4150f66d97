/*
 * Checks where the default preferences file lies, with the environment pointed at a temporary
 * folder or emptied, and which store Current returns.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "tests/engine/store/PreferenceStoreFixture.h"
#include "tests/support/ScopedVariable.h"

namespace engine {
namespace {

TEST_F(PreferenceStoreTest, TheDefaultFileIsInTheUsersPreferenceFolder) {
  ScopedVariable dataHome("XDG_DATA_HOME", Folder().c_str());
  EXPECT_EQ(PreferenceStore::DefaultFile(), Folder() / "Velmora" / "Solitaire" / "preferences.db");
  EXPECT_TRUE(std::filesystem::is_directory(Folder() / "Velmora" / "Solitaire"));
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(PreferenceStoreTest, WithoutAPreferenceFolderTheWorkingDirectoryIsUsed) {
  ScopedVariable dataHome("XDG_DATA_HOME", nullptr);
  ScopedVariable home("HOME", nullptr);
  EXPECT_EQ(PreferenceStore::DefaultFile(), std::filesystem::current_path() / "preferences.db");
  // Falling back to the working directory is reported with one line in the log.
  EXPECT_EQ(Log::Captured().size(), 1u);
}

TEST_F(PreferenceStoreTest, TheCurrentStoreIsTheInstalledOneUntilItIsDestroyed) {
  PreferenceStore::SetCurrent(nullptr);
  EXPECT_THROW(PreferenceStore::Current(), std::logic_error);
  {
    PreferenceStore store(File());
    // Current refers to this very store, not to a copy: a value set through it is read back from
    // the local variable.
    PreferenceStore::SetCurrent(&store);
    PreferenceStore::Current().SetInt("DRAW_MODE", 3);
    EXPECT_EQ(store.GetInt("DRAW_MODE"), 3);
  }
  // The store withdrew itself when it was destroyed, so no dangling pointer remains and Current
  // throws again.
  EXPECT_THROW(PreferenceStore::Current(), std::logic_error);
}

}  // namespace
}  // namespace engine
