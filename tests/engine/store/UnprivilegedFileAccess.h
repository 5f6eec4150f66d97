#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

namespace engine {

// Root passes every permission check, so a read-only file means nothing to a test run as root. For as
// long as this lives, the calling thread reaches files as an unprivileged user instead: the kernel drops
// the capabilities that override file permissions while the thread's file system user is not root. A
// test still checks that the permissions it set are enforced before it relies on them.
class UnprivilegedFileAccess {
 public:
  static constexpr uid_t NOBODY = 65534;

  UnprivilegedFileAccess() : switched_(geteuid() == 0) {
    if (!switched_) return;
    setfsgid(NOBODY);
    setfsuid(NOBODY);
  }
  ~UnprivilegedFileAccess() {
    if (!switched_) return;
    setfsuid(0);
    setfsgid(0);
  }
  UnprivilegedFileAccess(const UnprivilegedFileAccess&) = delete;
  UnprivilegedFileAccess& operator=(const UnprivilegedFileAccess&) = delete;

 private:
  bool switched_;
};

}  // namespace engine
