#include <gtest/gtest.h>

#include <iostream>

#include "tests/killsoak/KillSoak.h"
#include "tests/killsoak/ThisProgram.h"
#include "tests/support/TemporaryFolder.h"

namespace {

constexpr int ROUNDS = 8;
constexpr std::uint32_t SOAK_SEED = 20261223;

// The whole headless app, killed with SIGKILL eight times on one store: right after undos, a draw and a wand
// use, during a wand's flight, during a deal, around a win and at any time. After each kill the store must
// hold the last rest or that rest with the action in flight done, never half of it, and a fresh app must
// resume it whole; every two rests of the journals must follow each other the same way.
TEST(KillSoakTest, EveryKillLeavesTheLastRestOrOneActionMoreAndAFreshAppResumesIt) {
  engine::TemporaryFolder folder;
  killsoak::SoakOptions options;
  options.rounds = ROUNDS;
  options.seed = SOAK_SEED;
  options.headless = true;
  options.work = folder.Path();
  const killsoak::SoakFigures figures = killsoak::KillSoak(killsoak::ThisProgram(), options).Run();
  std::cout << figures.Report();
  EXPECT_EQ(figures.Kills(), ROUNDS);
  EXPECT_EQ(figures.FaultyRounds(), 0) << "soak seed " << SOAK_SEED << "; see the report above";
}

}  // namespace
