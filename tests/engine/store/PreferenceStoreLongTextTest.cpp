#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"
#include "tests/engine/store/LongTexts.h"
#include "tests/engine/store/PreferenceStoreFixture.h"
#include "tests/engine/store/StoreFileQuery.h"

namespace engine {
namespace {

const std::string KEY = "PLAYER_MOVEMENTS";

std::size_t OverflowPages(const std::filesystem::path& file) {
  return std::stoul(
      QueryFile(file, "SELECT count(*) FROM dbstat WHERE name = 'text_chunks' AND pagetype = 'overflow'")
          .at(0));
}

std::size_t PageBytes(const std::filesystem::path& file) {
  return std::stoul(QueryFile(file, "PRAGMA page_size").at(0));
}

// The size of a chunk of KEY, as the store cuts a long text in a file of its own.
std::size_t ChunkBytes(const std::filesystem::path& file) {
  {
    PreferenceStore store(file);
    store.SetString(KEY, LongText(20000, 1));
  }
  const std::size_t chunkBytes =
      std::stoul(QueryFile(file, "SELECT length(bytes) FROM text_chunks WHERE chunk = 0").at(0));
  // Sized to fill a page without spilling over into another.
  EXPECT_GT(chunkBytes, PageBytes(file) - 128);
  EXPECT_EQ(OverflowPages(file), 0u);
  std::filesystem::remove(file);
  return chunkBytes;
}

// A value to set, or nullopt to delete the key.
using Step = std::optional<PreferenceValue>;

void Apply(PreferenceStore& store, const Step& step) {
  if (!step) {
    store.DeleteKey(KEY);
  } else if (const int* number = std::get_if<int>(&*step)) {
    store.SetInt(KEY, *number);
  } else {
    store.SetString(KEY, std::get<std::string>(*step));
  }
}

void ExpectHolds(const PreferenceStore& store, const Step& step) {
  const PreferenceValue* found = store.Find(KEY);
  ASSERT_EQ(found != nullptr, step.has_value());
  if (!step) return;
  const auto* text = std::get_if<std::string>(found);
  // Texts of tens of kilobytes are compared without printing them.
  EXPECT_TRUE(*found == *step) << "holds "
                               << (text != nullptr ? std::to_string(text->size()) + " bytes" : "a number");
}

// Long texts are in whole chunks and nowhere else; everything else is a row of the preferences table.
void ExpectLaidOut(const std::filesystem::path& file, const Step& step, std::size_t chunkBytes) {
  const auto* text = step ? std::get_if<std::string>(&*step) : nullptr;
  const bool isLong = text != nullptr && text->size() > chunkBytes;
  EXPECT_EQ(HasWholeRow(file, KEY), step.has_value() && !isLong);
  EXPECT_EQ(ChunkRows(file, KEY), isLong ? (text->size() + chunkBytes - 1) / chunkBytes : 0u);
  EXPECT_EQ(OverflowPages(file), 0u);
}

struct ChangeCase {
  const char* name;
  std::vector<Step> steps;
};

TEST_F(PreferenceStoreTest, ALongTextReadsBackByteForByteThroughEveryChange) {
  const std::size_t c = ChunkBytes(File());
  const std::string text = LongText(5 * c + 100, 2);
  const auto prefix = [&](std::size_t bytes) { return text.substr(0, bytes); };
  const std::vector<ChangeCase> cases = {
      {"grows within its last chunk", {prefix(3 * c + 100), prefix(3 * c + 150)}},
      {"grows by chunks", {prefix(2 * c + 10), prefix(5 * c + 7)}},
      {"fills its last chunk, then begins one", {prefix(2 * c + 10), prefix(3 * c), prefix(3 * c + 1)}},
      {"shrinks within its chunks", {prefix(5 * c + 100), prefix(3 * c + 50)}},
      // The chunk that becomes the last keeps its bytes, but not its place.
      {"shrinks to the end of a chunk", {prefix(3 * c + 100), prefix(3 * c), prefix(2 * c)}},
      {"shrinks to a short text", {prefix(4 * c), std::string("short")}},
      {"the same length with other bytes",
       {prefix(4 * c + 9), WithByteChanged(prefix(4 * c + 9), 0), WithByteChanged(prefix(4 * c + 9), c),
        WithByteChanged(prefix(4 * c + 9), 4 * c + 8)}},
      {"deleted and written again", {prefix(3 * c + 5), std::nullopt, prefix(3 * c + 5)}},
      {"a short text grows long and short again", {std::string("{}"), prefix(2 * c + 1), std::string("[]")}},
      {"the text of exactly one chunk stays whole", {prefix(c), prefix(c + 1), prefix(c)}},
      {"becomes an integer and a text again", {prefix(3 * c), 7, prefix(2 * c + 3)}},
  };
  for (const bool reopenEachTime : {false, true}) {
    for (const ChangeCase& change : cases) {
      SCOPED_TRACE(std::string(change.name) +
                   (reopenEachTime ? ", the writer reopened before each step" : ""));
      std::filesystem::remove(File());
      std::optional<PreferenceStore> writer;
      for (std::size_t step = 0; step < change.steps.size(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (reopenEachTime || !writer) writer.emplace(File());
        writer->SetInt("DRAW_MODE", static_cast<int>(step));
        Apply(*writer, change.steps[step]);
        ExpectHolds(*writer, change.steps[step]);
        ASSERT_TRUE(writer->Flush());
        ExpectHolds(PreferenceStore(File()), change.steps[step]);
        EXPECT_EQ(PreferenceStore(File()).GetInt("DRAW_MODE"), static_cast<int>(step));
        ExpectLaidOut(File(), change.steps[step], c);
      }
    }
  }
  EXPECT_TRUE(Log::Captured().empty());
}

// A move appends a record of about 150 bytes to the history; a flush must not rewrite the whole history.
TEST_F(PreferenceStoreTest, AFlushThatAppendsToALongTextLogsAboutOneChunk) {
  PreferenceStore store(File());
  std::string history = LongText(150 * 1024, 3);
  store.SetString(KEY, history);
  ASSERT_TRUE(store.Flush());
  ASSERT_TRUE(store.Checkpoint());
  const std::uint64_t page = PageBytes(File()) + 24;  // a frame of the log: a page and its header
  std::uint64_t largest = 0;
  std::uint64_t total = 0;
  constexpr int MOVES = 100;
  for (int move = 0; move < MOVES; ++move) {
    history += LongText(150, 100 + move);
    store.SetString(KEY, history);
    const std::uint64_t before = store.LogBytes();
    ASSERT_TRUE(store.Flush());
    const std::uint64_t written = store.LogBytes() - before;
    largest = std::max(largest, written);
    total += written;
  }
  // Mostly the page of the last chunk; a move that begins a chunk also adds a page to the table and to
  // its index, and to the file's header. The whole history spans forty pages.
  EXPECT_LE(largest, 6 * page);
  EXPECT_LE(total, MOVES * page + MOVES * page / 2);
  EXPECT_TRUE(PreferenceStore(File()).GetString(KEY) == history);
}

// What an earlier version wrote: long texts whole in the preferences table.
TEST_F(PreferenceStoreTest, ALongTextOfTheEarlierLayoutReadsAsItIsAndMovesToChunksWhenWritten) {
  const std::string savedGame = LongText(40000, 4);
  const std::string history = LongText(60000, 5);
  {
    SqliteDatabase database(File());
    for (const std::string& sql :
         {std::string("PRAGMA journal_mode = WAL"),
          std::string(
              "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value "
              "TEXT, CHECK ((int_value IS NULL) <> (text_value IS NULL)))"),
          std::string("INSERT INTO preferences VALUES ('DRAW_MODE', 3, NULL)")}) {
      SqliteStatement(database.Handle(), sql).Run();
    }
    SqliteStatement insert(database.Handle(), "INSERT INTO preferences VALUES (?1, NULL, ?2)");
    for (const auto& [key, text] :
         {std::pair{"SAVED_GAME", &savedGame}, std::pair{"PLAYER_MOVEMENTS", &history}}) {
      insert.Bind(1, key);
      insert.Bind(2, *text);
      insert.Run();
    }
  }
  const std::string bytes = TemporaryFolder::ReadFile(File());
  {
    PreferenceStore store(File());
    EXPECT_TRUE(store.GetString("SAVED_GAME") == savedGame);
    EXPECT_TRUE(store.GetString(KEY) == history);
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_TRUE(store.Checkpoint());
  }
  EXPECT_EQ(TemporaryFolder::ReadFile(File()), bytes);
  EXPECT_FALSE(FileHasTable(File(), "text_chunks"));

  {
    PreferenceStore store(File());
    store.SetString(KEY, history + "]");
    store.SetInt("DRAW_MODE", 1);
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_FALSE(HasWholeRow(File(), KEY));
  EXPECT_GT(ChunkRows(File(), KEY), 1u);
  // A text nothing wrote stays where it was, and still reads.
  EXPECT_TRUE(HasWholeRow(File(), "SAVED_GAME"));
  PreferenceStore reopened(File());
  EXPECT_TRUE(reopened.GetString(KEY) == history + "]");
  EXPECT_TRUE(reopened.GetString("SAVED_GAME") == savedGame);
  EXPECT_EQ(reopened.GetInt("DRAW_MODE"), 1);
  reopened.DeleteKey("SAVED_GAME");
  ASSERT_TRUE(reopened.Flush());
  EXPECT_FALSE(PreferenceStore(File()).HasKey("SAVED_GAME"));
  EXPECT_TRUE(Log::Captured().empty());
}

// Two copies of the game on one file: each writes only the chunks it changed since its own last write,
// which is only sound while nobody else wrote in between.
TEST_F(PreferenceStoreTest, TwoStoresWritingOneLongTextNeverMixTheirChunks) {
  const std::string first = LongText(30000, 6);
  PreferenceStore one(File());
  one.SetString(KEY, first);
  ASSERT_TRUE(one.Flush());
  PreferenceStore other(File());
  other.SetString(KEY, WithByteChanged(first, 10));  // only the first chunk differs
  ASSERT_TRUE(other.Flush());

  const std::string last = WithByteChanged(first, first.size() - 10);  // only the last chunk differs
  one.SetString(KEY, last);
  ASSERT_TRUE(one.Flush());
  EXPECT_TRUE(PreferenceStore(File()).GetString(KEY) == last);

  const std::string shorter = first.substr(0, 20000);
  other.SetString(KEY, shorter);
  ASSERT_TRUE(other.Flush());
  EXPECT_TRUE(PreferenceStore(File()).GetString(KEY) == shorter);
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(PreferenceStoreTest, ALongTextSetAsideIsKeptWhole) {
  const std::string damaged = LongText(50000, 7);
  {
    PreferenceStore store(File());
    store.SetString(KEY, damaged);
  }
  {
    PreferenceStore store(File());
    const PreferenceValue* found = store.Find(KEY);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(std::get<std::string>(*found) == damaged);
    store.SetAside(KEY, "not a history");
    store.SetString(KEY, "{\"array\":[]}");
  }
  EXPECT_TRUE(QueryFile(File(), "SELECT text_value FROM set_aside WHERE key = '" + KEY + "'") ==
              std::vector<std::string>{damaged});
  EXPECT_EQ(QueryFile(File(), "SELECT reason FROM set_aside"), std::vector<std::string>{"not a history"});
  EXPECT_EQ(ChunkRows(File(), KEY), 0u);
  EXPECT_EQ(PreferenceStore(File()).GetString(KEY), "{\"array\":[]}");
  EXPECT_TRUE(Log::Captured().empty());
}

}  // namespace
}  // namespace engine
