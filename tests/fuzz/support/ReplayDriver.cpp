// The test build's main for a fuzz target: runs every input of the corpus folders and files given, then a
// fixed number of inputs made from them by InputMutator. The fuzzing build links the fuzzer's own main
// instead (scripts/fuzz).
//
//   fuzz_<target> [--mutations N] [--seed S] CORPUS...
//
// An input that crashes the target, trips a sanitizer or breaks a property is written to
// failing-<target>-input in the working folder before the process dies, so that it can be replayed and
// kept as a corpus file.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/InputMutator.h"

#if defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define VELMORA_HAS_SANITIZER_INTERFACE 1
#endif
#endif

namespace {

std::string currentInput;
std::string failingInputFile;

void WriteCurrentInput() {
  if (failingInputFile.empty()) return;
  if (std::FILE* file = std::fopen(failingInputFile.c_str(), "wb")) {
    std::fwrite(currentInput.data(), 1, currentInput.size(), file);
    std::fclose(file);
    std::fprintf(stderr, "The failing input is in %s\n", failingInputFile.c_str());
  }
}

extern "C" void OnFatalSignal(int signal) {
  WriteCurrentInput();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void Collect(const std::filesystem::path& path, std::vector<std::string>& corpus) {
  if (std::filesystem::is_directory(path)) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path))
      if (entry.is_regular_file()) files.push_back(entry.path());
    // Sorted, so that the mutations do not depend on the order the folder lists its files in.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) corpus.push_back(ReadFile(file));
  } else if (std::filesystem::is_regular_file(path)) {
    corpus.push_back(ReadFile(path));
  } else {
    std::cerr << "No corpus at " << path << "\n";
    std::exit(2);
  }
}

void Run(const std::string& input) {
  currentInput = input;
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(currentInput.data()), currentInput.size());
}

}  // namespace

int main(int argc, char** argv) {
  long mutations = 0;
  std::uint64_t seed = 1;
  std::vector<std::string> corpus;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--mutations") == 0 && i + 1 < argc) {
      mutations = std::strtol(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else {
      Collect(argv[i], corpus);
    }
  }
  if (corpus.empty()) {
    std::cerr << "usage: " << argv[0] << " [--mutations N] [--seed S] CORPUS...\n";
    return 2;
  }

  failingInputFile = "failing-" + std::filesystem::path(argv[0]).filename().string() + "-input";
  std::signal(SIGABRT, OnFatalSignal);
  std::signal(SIGSEGV, OnFatalSignal);
#ifdef VELMORA_HAS_SANITIZER_INTERFACE
  __sanitizer_set_death_callback(WriteCurrentInput);
#endif

  std::size_t largest = 0;
  for (const std::string& input : corpus) {
    largest = std::max(largest, input.size());
    Run(input);
  }
  fuzz::InputMutator mutator(seed, 2 * largest + 256);
  for (long i = 0; i < mutations; ++i) Run(mutator.Mutate(corpus));
  std::cout << corpus.size() << " corpus inputs and " << mutations << " mutations ran cleanly\n";
  return 0;
}
