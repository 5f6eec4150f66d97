#include "engine/platform/LocalClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
std::optional<int>& Override() {
  static std::optional<int> hour;
  return hour;
}
}  // namespace

int LocalClock::Hour() {
  if (Override()) return *Override();
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // The reentrant form: the plain one shares one buffer with every other caller.
  if (localtime_r(&now, &local) == nullptr) return 0;
  return local.tm_hour;
}

void LocalClock::OverrideHourForTest(std::optional<int> hour) { Override() = hour; }

}  // namespace engine
