/*
 * Checks the marks written to a file named by an environment variable: one for the first frame
 * shown and one for the first input after it. Each line holds a moment's name and a monotonic time
 * in nanoseconds. What has been marked is remembered statically, so the fixture resets it around
 * every test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/StartupMarks.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

struct Mark {
  std::string moment;
  long long nanoseconds = 0;
};

// Reads pairs until one is incomplete. A file that cannot be opened gives an empty list.
std::vector<Mark> ReadMarks(const std::filesystem::path& file) {
  std::vector<Mark> marks;
  std::ifstream in(file);
  Mark mark;
  while (in >> mark.moment >> mark.nanoseconds) marks.push_back(mark);
  return marks;
}

// The same clock and unit as the marks, so the two can be compared directly.
long long Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

class StartupMarksTest : public ::testing::Test {
 protected:
  void SetUp() override { StartupMarks::ResetForTest(); }
  void TearDown() override { StartupMarks::ResetForTest(); }

  TemporaryFolder folder_;
  // Built from folder_, so it must be declared after it.
  std::filesystem::path file_ = folder_.Path() / "marks.txt";
};

TEST_F(StartupMarksTest, InputIsMarkedOnlyAfterTheFirstFrameAndEachMomentOnce) {
  ScopedVariable variable(StartupMarks::VARIABLE, file_.c_str());
  const long long before = Now();
  // Events read before anything is on the screen are not yet a player's input.
  StartupMarks::EventsRead();
  EXPECT_FALSE(std::filesystem::exists(file_));
  // Every call is made twice, yet two marks are expected in all.
  StartupMarks::FrameShown();
  StartupMarks::FrameShown();
  StartupMarks::EventsRead();
  StartupMarks::EventsRead();
  const long long after = Now();

  const std::vector<Mark> marks = ReadMarks(file_);
  // Stops the test on a wrong count, as the lines below index both entries.
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].moment, StartupMarks::FIRST_FRAME);
  EXPECT_EQ(marks[1].moment, StartupMarks::INPUT);
  // On the shared monotonic clock, so a launcher can subtract its own start.
  EXPECT_LE(before, marks[0].nanoseconds);
  EXPECT_LE(marks[0].nanoseconds, marks[1].nanoseconds);
  EXPECT_LE(marks[1].nanoseconds, after);
}

// The parent folder does not exist, so the file cannot be created. Both calls must simply return.
TEST_F(StartupMarksTest, AnUnwritableFileIsNoFailure) {
  const std::filesystem::path nowhere = folder_.Path() / "missing-folder" / "marks.txt";
  ScopedVariable variable(StartupMarks::VARIABLE, nowhere.c_str());
  StartupMarks::FrameShown();
  StartupMarks::EventsRead();
  EXPECT_FALSE(std::filesystem::exists(nowhere));
}

}  // namespace
}  // namespace engine
