#pragma once

#include <string>

namespace engine {

// How long the program takes to come up, as a launcher outside it can measure. When the environment
// variable VELMORA_STARTUP_MARKS names a file, two moments each append one line to it: "first-frame <ns>"
// once the first frame has been put on the screen, and "input <ns>" once the loop, after that frame, reads
// events or starts waiting for them, which is the earliest a press made at first sight is taken. The number
// is the monotonic clock in nanoseconds, the clock every process on the machine shares, so the launcher
// subtracts the moment it started the program. Without the variable nothing is written and the calls cost a
// flag test. This file depends on nothing but the standard library, so the benchmark's trivial program builds
// it too.
class StartupMarks {
 public:
  static constexpr const char* VARIABLE = "VELMORA_STARTUP_MARKS";
  static constexpr const char* FIRST_FRAME = "first-frame";
  static constexpr const char* INPUT = "input";

  // After a frame was swapped to the screen.
  static void FrameShown();
  // After a frame's events were read, and when the loop starts waiting for events.
  static void EventsRead();

  // The file is looked up again and both moments may be marked again, as in a fresh process.
  static void ResetForTest();
};

}  // namespace engine
