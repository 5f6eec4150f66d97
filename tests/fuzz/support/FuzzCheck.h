#pragma once

#include <cstdio>
#include <cstdlib>

// A property the reader promises for every input. A broken promise aborts, so that the fuzzer keeps the
// input that broke it as a crash, exactly as it keeps one that trips a sanitizer.
#define FUZZ_CHECK(condition)                                                                      \
  do {                                                                                             \
    if (!(condition)) {                                                                            \
      std::fprintf(stderr, "%s:%d: property does not hold: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                                \
    }                                                                                              \
  } while (false)
