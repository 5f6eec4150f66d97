#include "tests/killsoak/PacedFrames.h"

#include <thread>

#include "engine/core/Time.h"
#include "engine/platform/Runtime.h"

namespace killsoak {

namespace {
// Further behind than this, the pace starts again from now instead of rushing to catch up.
constexpr std::chrono::milliseconds MOST_LAG{100};
}  // namespace

void PacedFrames::Step() {
  runtime_.Frame(engine::Time::FRAME_SECONDS);
  if (!paced_) return;
  due_ +=
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(engine::Time::FRAME_SECONDS));
  const Clock::time_point now = Clock::now();
  if (now - due_ > MOST_LAG) {
    due_ = now;
  } else if (due_ > now) {
    std::this_thread::sleep_until(due_);
  }
}

}  // namespace killsoak
