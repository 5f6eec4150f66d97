/*
 * Checks the everyday behaviour of a store: a change can be read back at once from the store that
 * made it, and reaches the file as one transaction when that store is flushed or destroyed. Most
 * tests write through one store and read through another on the same file, so that the second sees
 * what is on disk and not what the first has in memory. Where the number of transactions matters,
 * commits are counted in the write-ahead log beside the file.
 */
#include "engine/store/PreferenceStore.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/store/PreferenceStoreFixture.h"
#include "tests/engine/store/WriteAheadLogCommits.h"

namespace engine {
namespace {

TEST_F(PreferenceStoreTest, ValuesReadBackFromMemoryAndFromDisk) {
  // Both ends of int are covered. The lowest is written as a subtraction because 2147483648 does
  // not fit an int, so its negation would have a wider type.
  const std::vector<int> numbers = {0, -1, 1, 2147483647, -2147483647 - 1};
  // The length 8 counts the NUL in the middle (3 + 1 + 4); without it the string would end after
  // "nul" and the case would test nothing.
  const std::vector<std::string> texts = {"", "--:--", std::string("nul\0byte", 8), "café ♠",
                                          std::string(50000, 'x')};
  {
    PreferenceStore store(File());
    for (std::size_t i = 0; i < numbers.size(); ++i) store.SetInt("int" + std::to_string(i), numbers[i]);
    for (std::size_t i = 0; i < texts.size(); ++i) store.SetString("text" + std::to_string(i), texts[i]);
    // Read before the flush, so these values come from the store's memory; the reopened store
    // below has to get the same ones from the file.
    for (std::size_t i = 0; i < numbers.size(); ++i)
      EXPECT_EQ(store.GetInt("int" + std::to_string(i)), numbers[i]);
    for (std::size_t i = 0; i < texts.size(); ++i)
      EXPECT_EQ(store.GetString("text" + std::to_string(i)), texts[i]);
    ASSERT_TRUE(store.Flush());
  }
  PreferenceStore reopened(File());
  for (std::size_t i = 0; i < numbers.size(); ++i)
    EXPECT_EQ(reopened.GetInt("int" + std::to_string(i)), numbers[i]);
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(reopened.GetString("text" + std::to_string(i)), texts[i]);
  // None of these values may be taken for a faulty row on reopening, which would log a warning.
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(PreferenceStoreTest, AbsentKeysAndOtherKindsReadAsDefaults) {
  PreferenceStore store(File());
  EXPECT_FALSE(store.HasKey("DRAW_MODE"));
  EXPECT_EQ(store.GetInt("DRAW_MODE"), 0);
  EXPECT_EQ(store.GetInt("DRAW_MODE", 1), 1);
  EXPECT_EQ(store.GetString("STATS"), "");

  store.SetString("STATS", "12");
  store.SetInt("VEGAS_MODE", 1);
  EXPECT_TRUE(store.HasKey("STATS"));
  // The text "12" is not converted: asking for an integer gives the caller's default 5, not 12. An
  // integer asked for as a text gives the empty string.
  EXPECT_EQ(store.GetInt("STATS", 5), 5);
  EXPECT_EQ(store.GetString("VEGAS_MODE"), "");
}

// A text that reads as a number must still come back as a text, and the other way round.
TEST_F(PreferenceStoreTest, FindTellsAnIntegerFromATextInMemoryAndOnDisk) {
  // The empty text and the zero equal what the getters return for an absent key, so Find has to
  // tell them apart by returning a value rather than nullptr.
  const std::vector<std::pair<std::string, PreferenceValue>> present = {
      {"DRAW_MODE", 3}, {"NUMBER_AS_TEXT", std::string("12")}, {"EMPTY_TEXT", std::string()}, {"ZERO", 0}};
  const std::vector<std::string> absent = {"DELETED", "NEVER_WRITTEN"};
  const auto check = [&](const PreferenceStore& store) {
    for (const auto& [key, value] : present) {
      const PreferenceValue* found = store.Find(key);
      // Leaves the lambda on a null result, before the next line would dereference it.
      ASSERT_NE(found, nullptr) << key;
      EXPECT_EQ(*found, value) << key;
    }
    for (const std::string& key : absent) EXPECT_EQ(store.Find(key), nullptr) << key;
  };
  {
    PreferenceStore store(File());
    for (const auto& [key, value] : present) {
      if (const int* number = std::get_if<int>(&value)) {
        store.SetInt(key, *number);
      } else {
        store.SetString(key, std::get<std::string>(value));
      }
    }
    // Set and deleted before any flush, so the key must be absent in memory and never turn up in
    // the file.
    store.SetString("DELETED", "x");
    store.DeleteKey("DELETED");
    check(store);
  }
  check(PreferenceStore(File()));
}

TEST_F(PreferenceStoreTest, AKeyChangesKindAndDeletionsReachTheDisk) {
  {
    PreferenceStore store(File());
    store.SetString("KEY", "text");
    store.SetInt("GONE", 4);
    // Puts both rows on disk first, so the second flush has to replace a text row with an integer
    // and remove a row that exists.
    ASSERT_TRUE(store.Flush());
    store.SetInt("KEY", 9);
    store.DeleteKey("GONE");
    EXPECT_FALSE(store.HasKey("GONE"));
    EXPECT_EQ(store.GetInt("GONE", -1), -1);
    ASSERT_TRUE(store.Flush());
  }
  PreferenceStore reopened(File());
  EXPECT_EQ(reopened.GetInt("KEY"), 9);
  // The key now holds an integer, so its former text must not come back.
  EXPECT_EQ(reopened.GetString("KEY"), "");
  EXPECT_FALSE(reopened.HasKey("GONE"));
}

TEST_F(PreferenceStoreTest, OtherStoresSeeOnlyFlushedChanges) {
  PreferenceStore writer(File());
  writer.SetInt("DRAW_MODE", 3);
  writer.SetString("SAVED_GAME", "{}");
  ASSERT_TRUE(writer.Flush());

  writer.SetInt("DRAW_MODE", 1);
  writer.DeleteKey("SAVED_GAME");
  // The writer stays open with unflushed changes while another store reads the file, which must
  // still show the values of the first flush.
  EXPECT_TRUE(writer.HasPendingChanges());
  {
    PreferenceStore beforeFlush(File());
    EXPECT_EQ(beforeFlush.GetInt("DRAW_MODE"), 3);
    EXPECT_EQ(beforeFlush.GetString("SAVED_GAME"), "{}");
  }
  ASSERT_TRUE(writer.Flush());
  EXPECT_FALSE(writer.HasPendingChanges());
  PreferenceStore afterFlush(File());
  EXPECT_EQ(afterFlush.GetInt("DRAW_MODE"), 1);
  EXPECT_FALSE(afterFlush.HasKey("SAVED_GAME"));
}

TEST_F(PreferenceStoreTest, AFlushIsOneTransaction) {
  PreferenceStore store(File());
  store.SetInt("A", 1);
  store.SetInt("B", 2);
  ASSERT_TRUE(store.Flush());
  const std::filesystem::path wal = File().string() + "-wal";
  const int commitsBefore = CountCommits(wal);
  // Shows that the counter does find commits in this log; otherwise the comparisons below could
  // hold with 0 on both sides.
  ASSERT_GT(commitsBefore, 0);

  // An overwrite, a deletion, a long text and a new key together must add one commit: a crash then
  // leaves all of them or none.
  store.SetInt("A", 10);
  store.DeleteKey("B");
  store.SetString("C", std::string(20000, 'c'));  // spans several pages
  store.SetString("D", "d");
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(CountCommits(wal), commitsBefore + 1);

  // Nothing has changed since the last flush, so this one succeeds without adding a commit.
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(CountCommits(wal), commitsBefore + 1);
}

TEST_F(PreferenceStoreTest, KeysAndValuesThatLookLikeSqlAreStoredLiterally) {
  // Covers quotes that would end an SQL string, the forms of bound parameters such as ?1 and :key,
  // and the wildcards of LIKE and GLOB.
  const std::vector<std::string> literals = {
      "'); DROP TABLE preferences; --", "\"quoted\" 'single'", "?1", ":key", "%_*", "a' OR '1'='1",
  };
  {
    PreferenceStore store(File());
    for (const std::string& literal : literals) store.SetString(literal, literal + " value");
    // If this key were run as SQL it would empty the table, and the texts read back below would be
    // missing.
    store.SetInt("x'); DELETE FROM preferences; --", 7);
    ASSERT_TRUE(store.Flush());
  }
  PreferenceStore reopened(File());
  for (const std::string& literal : literals) EXPECT_EQ(reopened.GetString(literal), literal + " value");
  EXPECT_EQ(reopened.GetInt("x'); DELETE FROM preferences; --"), 7);
}

// Other tests rely on this: they end a store's block without calling Flush and then read the file.
TEST_F(PreferenceStoreTest, DestroyingTheStoreFlushesIt) {
  {
    PreferenceStore store(File());
    store.SetInt("DRAW_MODE", 3);
  }
  EXPECT_EQ(PreferenceStore(File()).GetInt("DRAW_MODE"), 3);
}

}  // namespace
}  // namespace engine
