/*
 * Checks the bank of winnable seeds from its text format up to the files the game ships. The first
 * tests write, parse, load and pick from small banks made by hand. The last one loads the bank of
 * each draw mode, solves a spread of its seeds again and plays each winning line on the real
 * table. The data folder, the captured log and the random generator are shared by the whole run,
 * so each test sets the ones it depends on first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/solver/KlondikeSolver.h"
#include "game/solver/SolverDeal.h"
#include "game/solver/WinnableSeedBank.h"
#include "tests/game/solver/SolverLineReplay.h"
#include "tests/support/TemporaryFolder.h"

namespace game::solver {

namespace {

// The budget the shipped banks were proved with.
constexpr std::uint64_t BANK_BUDGET = 250'000;
// Deals solved and replayed per draw mode; solving a whole bank would be far too slow for a test.
constexpr int SAMPLE = 12;

// The flags count up from the first seed: with 5 as the start, places 0, 2, 3, 7 and 8 are true,
// which gives seeds 5, 7, 8, 12 and 13. Nine flags do not fill whole hexadecimal digits, so the
// round trip also covers a partly used last digit.
TEST(WinnableSeedBankTest, ABankReadsBackAsItWasWritten) {
  const std::vector<bool> winnable = {true, false, true, true, false, false, false, true, true};
  const WinnableSeedBank bank(5, winnable);
  EXPECT_EQ(bank.Seeds(), (std::vector<int>{5, 7, 8, 12, 13}));
  const std::string text = bank.Format({" Made by: a test", " second line"});
  EXPECT_TRUE(text.starts_with("# Made by: a test\n# second line\nseeds 5 9\n"));
  const std::optional<WinnableSeedBank> read = WinnableSeedBank::Parse(text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Seeds(), bank.Seeds());
  EXPECT_EQ(read->FirstSeed(), 5);
  EXPECT_EQ(read->TriedSeeds(), 9);
}

// One hexadecimal digit holds four seeds, the lowest bit first. So "ff" covers eight seeds: too
// few for a range of 12, and too many for a range of 5, where its last three bits would name seeds
// 6 to 8.
TEST(WinnableSeedBankTest, DamagedTextIsNoBank) {
  const std::map<std::string, std::string> damaged = {
      {"no range line", "# comment\nff\n"},
      {"a word that is no range", "seedz 1 4\nf\n"},
      {"a seed that no match deals", "seeds 0 4\nf\n"},
      {"a range past the largest seed", "seeds 2147483647 8\nff\n"},
      {"a digit that is not hexadecimal", "seeds 1 8\nfg\n"},
      {"fewer seeds than the range", "seeds 1 12\nff\n"},
      {"a winnable seed past the range", "seeds 1 5\nff\n"},
      {"nothing at all", ""},
  };
  for (const auto& [name, text] : damaged) EXPECT_FALSE(WinnableSeedBank::Parse(text).has_value()) << name;
  // Its own line ends and a closing partial digit are fine.
  EXPECT_EQ(WinnableSeedBank::Parse("seeds 1 6\r\nf\r\n3\r\n")->Seeds(),
            (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// Only the draw-three file is written, so the same folder gives one bank that is missing and one
// that cannot be parsed.
TEST(WinnableSeedBankTest, AMissingOrDamagedBankLoadsEmptyWithAWarning) {
  engine::TemporaryFolder folder;
  engine::Resources::SetDataFolder(folder.Path());
  std::filesystem::create_directories(folder.Path() / "Databases");
  std::ofstream(folder.Path() / "Databases" / "WinnableDealsDrawThree.txt") << "seeds 1 4\nzz\n";
  // Earlier warnings are dropped, so those found below come from these two loads.
  engine::Log::ClearCaptured();
  const WinnableSeedBank missing = WinnableSeedBank::Load(DrawMode::ONE);
  const WinnableSeedBank damaged = WinnableSeedBank::Load(DrawMode::THREE);
  // Both banks are read by now; later tests must not look for their data in the temporary folder.
  engine::Resources::SetDataFolder({});
  EXPECT_TRUE(missing.IsEmpty());
  EXPECT_TRUE(damaged.IsEmpty());
  // Zero can stand for no pick because it is never a seed of a bank: a range starting at 0 is
  // refused as damaged.
  EXPECT_EQ(missing.PickSeed(), 0) << "an empty bank leaves the deal to the usual seed";
  EXPECT_TRUE(engine::Log::Contains("No winnable deals at Databases/WinnableDealsDrawOne"));
  EXPECT_TRUE(engine::Log::Contains("The winnable deals at Databases/WinnableDealsDrawThree are damaged"));
}

// The flags make 10, 12 and 15 the winnable seeds.
TEST(WinnableSeedBankTest, PicksAreUniformOverTheBankFromTheSharedGenerator) {
  const WinnableSeedBank bank(10, {true, false, true, false, false, true});
  engine::Random::InitState(42);
  std::map<int, int> picked;
  constexpr int PICKS = 3000;
  // Counting creates an entry for whatever is picked, so a map of exactly three entries proves
  // that no losing seed came up.
  for (int k = 0; k < PICKS; ++k) ++picked[bank.PickSeed()];
  ASSERT_EQ(picked.size(), 3u);
  for (const int seed : {10, 12, 15}) {
    // 1000 expected; the bounds are over six standard deviations away.
    EXPECT_GT(picked[seed], 850) << seed;
    EXPECT_LT(picked[seed], 1150) << seed;
  }
  engine::Random::InitState(7);
  const int first = bank.PickSeed();
  engine::Random::InitState(7);
  EXPECT_EQ(bank.PickSeed(), first) << "the same generator state picks the same seed";
}

class ShippedSeedBankTest : public testing::SolverLineReplay {};

// Having the fixture's table, this test judges a solver's line by the game's own rules and not by
// the solver's.
TEST_F(ShippedSeedBankTest, EachHoldsTwentyThousandDealsAndASampleIsWonAgainOnTheTable) {
  for (const DrawMode drawMode : {DrawMode::ONE, DrawMode::THREE}) {
    SCOPED_TRACE("draw " + std::to_string(static_cast<int>(drawMode)));
    const std::optional<std::string> text =
        engine::Resources::LoadText(WinnableSeedBank::ResourcePath(drawMode));
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(
        text->starts_with("# Made by: seedbank --draw " + std::to_string(static_cast<int>(drawMode))));
    const WinnableSeedBank bank = WinnableSeedBank::Load(drawMode);
    ASSERT_GE(bank.Seeds().size(), 20000u);
    KlondikeSolver solver(drawMode, BANK_BUDGET);
    for (int k = 0; k < SAMPLE; ++k) {
      // Multiplying before dividing spreads the sample evenly: with 20000 seeds the places are 0,
      // 1666, 3333 and so on to 18333, never past the end.
      const int seed = bank.Seeds()[bank.Seeds().size() * static_cast<std::size_t>(k) / SAMPLE];
      SCOPED_TRACE("seed " + std::to_string(seed));
      const SolverState deal = SolverDeal::FromSeed(seed);
      const SolverResult result = solver.Solve(deal);
      ASSERT_EQ(result.verdict, SolverVerdict::WINNABLE);
      // One table serves every deal of both modes, so each deal is laid out before its own line is
      // replayed.
      LayOut(deal);
      const std::vector<std::string> faults = Replay(result.line);
      // The message is only built when the check fails, so front() is never called on an empty
      // list.
      EXPECT_TRUE(faults.empty()) << faults.front();
    }
  }
}

}  // namespace

}  // namespace game::solver
