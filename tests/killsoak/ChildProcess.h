#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace killsoak {

// One run of this program in another role, spawned afresh (never forked from a process that has started
// SDL) and ended by SIGKILL, as the system ends an app it has to stop at once.
class ChildProcess {
 public:
  // Its standard output and error both go to `log`. Throws std::runtime_error when it cannot be spawned.
  ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& log);
  // Kills and reaps it if that has not happened yet.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The wait status once it has ended on its own, without waiting for it.
  std::optional<int> EndedOnItsOwn();
  // SIGKILL, then waits until it is gone, so that the store it leaves is final.
  void Kill();

  // "exited with 1", "killed by signal 9".
  static std::string DescribeStatus(int status);

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
};

}  // namespace killsoak
