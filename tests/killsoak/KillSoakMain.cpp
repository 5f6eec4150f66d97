#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL_hints.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tests/killsoak/ChildOptions.h"
#include "tests/killsoak/ChildRole.h"
#include "tests/killsoak/KillSoak.h"
#include "tests/killsoak/SoakOptions.h"
#include "tests/killsoak/ThisProgram.h"
#include "tests/scenario/StoredMatchCheck.h"

namespace {

constexpr const char* USAGE =
    "usage: test_killsoak [gtest options]\n"
    "       test_killsoak soak --work DIR [--rounds N] [--seed N] [--keep DIR] [--headless] [--verbose]\n"
    "       test_killsoak check STORE\n"
    "       test_killsoak child --store FILE --journal FILE [--seed N] [--favour "
    "none|undo|draw|wand|deal|line|screens]"
    " [--headless]\n";

int Usage() {
  std::cerr << USAGE;
  return EXIT_FAILURE;
}

// A store a faulty round kept, judged again by a fresh app as the soak judged it.
int CheckKeptStore(const std::filesystem::path& store) {
  const scenario::StoredMatchReport report = scenario::CheckStoredMatch(store);
  std::cout << (report.resumed ? "resumed" : "not resumed") << (report.won ? ", a won match" : "") << ", "
            << report.undos << " undos back to the deal\n";
  for (const std::string& fault : report.Faults()) std::cout << "  fault: " << fault << "\n";
  for (const std::string& warning : report.warnings) std::cout << "  warned: " << warning << "\n";
  return report.Faults().empty() && !report.won ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

// One program in four roles: the kill soak's test in the suite, the long soak the script runs, the played
// session that either of them spawns and kills, and the check of a store a faulty round kept.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // SDL would turn an interrupt into a quit event of whichever app runs, which nothing here reads: a soak
  // must stop on Ctrl+C like any program, and a session only ever ends by its kill.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (arguments.size() == 2 && arguments[0] == "check") return CheckKeptStore(arguments[1]);
  if (!arguments.empty() && (arguments[0] == "child" || arguments[0] == "soak")) {
    const std::vector<std::string> options(arguments.begin() + 1, arguments.end());
    if (arguments[0] == "child") {
      const std::optional<killsoak::ChildOptions> child = killsoak::ChildOptions::Parse(options);
      return child ? killsoak::RunChild(*child) : Usage();
    }
    const std::optional<killsoak::SoakOptions> soak = killsoak::SoakOptions::Parse(options);
    if (!soak) return Usage();
    try {
      const killsoak::SoakFigures figures = killsoak::KillSoak(killsoak::ThisProgram(), *soak).Run();
      std::cout << figures.Report();
      return figures.FaultyRounds() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
      std::cerr << "the soak stopped: " << failure.what() << "\n";
      return EXIT_FAILURE;
    }
  }
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
