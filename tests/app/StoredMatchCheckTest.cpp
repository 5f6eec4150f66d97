/*
 * Checks that scenario::CheckStoredMatch accepts a whole stored match and names the right fault
 * for a damaged one. A real match is played once per suite into a store file, and each test then
 * works on its own copy, so the played original is not altered. Damage goes in through
 * game::Preferences while the copy is the current store, and the check afterwards gets only the
 * path of that copy. The expected faults are substrings of the report's lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/VelmoraApp.h"
#include "engine/store/PreferenceStore.h"
#include "game/rules/PlayerMovementType.h"
#include "game/settings/Preferences.h"
#include "game/settings/StoredRecord.h"
#include "game/table/Card.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/StoreFileCopies.h"
#include "tests/scenario/StoredMatchCheck.h"
#include "tests/scenario/WinningLine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The winning line's match after its first move and a draw, left in a store file by an app that has ended.
class PlayedStore {
 public:
  PlayedStore() {
    // The app is local to the constructor, so it has ended by the time a test copies its file.
    VelmoraApp app(scenario::HeadlessOptions(File()));
    const scenario::WinningLineDeal deal(scenario::TheWinningLine());
    scenario::ScenarioMouse mouse(app);
    // The steps short-circuit: once one fails the later ones are not tried and played_ is false,
    // which SetUp turns into a failure of each test.
    played_ = scenario::PlayFromMainScreen(app) && mouse.Play(scenario::TheWinningLine().moves.front()) &&
              mouse.Play({scenario::Step::DRAW, nullptr, nullptr});
    // The front of the attached cards is the bottom one. Its text is copied out because the card
    // goes away with the app.
    stockBottomCard_ = app.Table().tableSpots->stock->GetAllAttachedCards().front()->ToString();
  }

  std::filesystem::path File() const { return folder_.Path() / "preferences.db"; }
  bool Played() const { return played_; }
  // A card that lies under the whole stock, far from any pile.
  const std::string& StockBottomCard() const { return stockBottomCard_; }

  // A copy of the file with `change` made to it through the game's own preferences.
  std::filesystem::path ChangedCopy(const std::function<void()>& change) {
    // The counter gives each copy a folder of its own, changed-1, then changed-2, so the file
    // keeps its name and no copy meets the log of another.
    const std::filesystem::path copy =
        folder_.Path() / ("changed-" + std::to_string(++copies_)) / "preferences.db";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(File(), copy);
    // The store may have a log beside it. It has to travel with the file, under the name that
    // LogOf gives for the copy, or what is held only in the log would be lost.
    if (std::filesystem::exists(scenario::StoreFileCopies::LogOf(File())))
      std::filesystem::copy_file(scenario::StoreFileCopies::LogOf(File()),
                                 scenario::StoreFileCopies::LogOf(copy));
    engine::PreferenceStore store(copy);
    // The game's preferences take no store argument, so the copy must be the current store before
    // the change runs.
    engine::PreferenceStore::SetCurrent(&store);
    // An empty function is allowed and gives a plain copy, which is what passing nullptr asks for.
    if (change) change();
    // The caller opens the file by its path, so the change has to be written out before that path
    // is returned.
    store.Flush();
    return copy;
  }

 private:
  engine::TemporaryFolder folder_;
  bool played_ = false;
  std::string stockBottomCard_;
  int copies_ = 0;
};

// One way a store can come to disagree with itself, and the fault the check must name for it.
struct BrokenStoreCase {
  // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
  // accepts there.
  const char* name;
  // Runs while the copy is the current store; the argument only supplies facts about the played
  // match.
  std::function<void(const PlayedStore&)> breakStore;
  const char* fault;
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of its
// raw bytes.
void PrintTo(const BrokenStoreCase& brokenCase, std::ostream* out) { *out << brokenCase.name; }

// Serves both TEST_F and TEST_P. GoogleTest counts the instantiated tests as a suite of their own,
// so the match is played once for the plain test and once for the broken cases. GetParam may be
// called only in the latter.
class StoredMatchCheckTest : public ::testing::TestWithParam<BrokenStoreCase> {
 protected:
  static void SetUpTestSuite() { played_ = std::make_unique<PlayedStore>(); }
  static void TearDownTestSuite() { played_.reset(); }

  // A fatal failure here keeps the test body from running on a store that lacks the expected two
  // steps.
  void SetUp() override { ASSERT_TRUE(played_->Played()) << "the line's first move and a draw did not rest"; }

  static std::unique_ptr<PlayedStore> played_;
};

std::unique_ptr<PlayedStore> StoredMatchCheckTest::played_;

TEST_F(StoredMatchCheckTest, AWholeStoredMatchResumesAndUndoesBackToItsDeal) {
  const scenario::StoredMatchReport report = scenario::CheckStoredMatch(played_->ChangedCopy(nullptr));
  EXPECT_TRUE(report.matchStored);
  EXPECT_TRUE(report.resumed);
  EXPECT_EQ(report.seed, scenario::TheWinningLine().seed);
  EXPECT_EQ(report.drawMode, scenario::TheWinningLine().drawMode);
  // Two steps were played, the line's first move and the draw, so two undos lead back to the deal.
  EXPECT_EQ(report.undos, 2);
  EXPECT_THAT(report.Faults(), IsEmpty());
}

TEST_P(StoredMatchCheckTest, TheFaultIsFoundAndNamed) {
  const scenario::StoredMatchReport report =
      scenario::CheckStoredMatch(played_->ChangedCopy([&] { GetParam().breakStore(*played_); }));
  // Holds for the broken cases too: the damage must leave a stored match behind, or the check
  // would have nothing to find fault with.
  EXPECT_TRUE(report.matchStored);
  EXPECT_THAT(report.Faults(), Contains(HasSubstr(GetParam().fault)));
}

const BrokenStoreCase BROKEN_STORES[] = {
    // The move the history lost is never undone, so the table cannot come back to the deal.
    {"HistoryLostItsFirstMove",
     [](const PlayedStore&) {
       std::vector<game::PlayerMovementRecord> records = game::Preferences::GetPlayerMovements();
       // Of the two records only the draw is left. Undoing it returns the drawn card, but the ace
       // of clubs stays on Foundation1, where the deal has no card.
       records.erase(records.begin());
       game::Preferences::SavePlayerMovements(records);
     },
     "undo to the deal: Foundation1, card 1 from the bottom: ACE CLUBS (order 0, face up) lies there, the "
     "deal "
     "has no card there"},
    {"HistoryHoldsAMoveTheTableNeverMade",
     [](const PlayedStore& played) {
       std::vector<game::PlayerMovementRecord> records = game::Preferences::GetPlayerMovements();
       // Added last, so it is the first to be undone. It claims a drag from Pile1 to Pile2 for a
       // card that is in the stock, hence the expected "undo 1".
       records.push_back({{played.StockBottomCard()},
                          "Pile1",
                          "Pile2",
                          static_cast<int>(game::PlayerMovementType::DRAG_AND_DROP),
                          false,
                          0});
       game::Preferences::SavePlayerMovements(records);
     },
     "undo to the deal: undo 1, of a drag, left the table as it was"},
    {"SnapshotLostACard",
     [](const PlayedStore&) {
       std::optional<game::SavedGame> stored =
           game::StoredRecord::Read<game::SavedGame>(game::Preferences::SAVED_GAME);
       // Leaves only this lambda, which is possible because it returns void; the test body still
       // goes on to check the copy.
       ASSERT_TRUE(stored);
       // One card short, the snapshot no longer makes up a full deck, so a new match is dealt in
       // its place.
       stored->TableSpotsData.front().cards.pop_back();
       game::Preferences::SaveGame(*stored);
     },
     "resume: the stored match was not resumed, a new one is dealt"},
};

INSTANTIATE_TEST_SUITE_P(EachKindOfFault, StoredMatchCheckTest, ::testing::ValuesIn(BROKEN_STORES),
                         [](const ::testing::TestParamInfo<BrokenStoreCase>& info) {
                           return info.param.name;
                         });

}  // namespace
