#pragma once

#include <cstddef>
#include <cstdint>

// The entry point every fuzz target defines, called with one input at a time. The same function is run by
// the fuzzer's own main in the fuzzing build and by ReplayDriver in the test build.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
