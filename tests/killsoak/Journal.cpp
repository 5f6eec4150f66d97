/*
 * Appends journal entries through a bare file descriptor. Nothing is buffered inside the process,
 * so what a write has taken is not lost when the process is killed.
 */
#include "tests/killsoak/Journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace killsoak {

Journal::Journal(const std::filesystem::path& file)
    : descriptor_(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
  if (descriptor_ < 0)
    throw std::runtime_error("cannot open the journal " + file.string() + ": " + std::strerror(errno));
}

Journal::~Journal() { ::close(descriptor_); }

void Journal::Write(const JournalEntry& entry) {
  const std::string line = entry.Line();
  // A write may take only part of the line; the loop goes on from the first byte not yet taken.
  std::size_t written = 0;
  while (written < line.size()) {
    const ssize_t result = ::write(descriptor_, line.data() + written, line.size() - written);
    if (result < 0 && errno == EINTR) continue;
    if (result < 0)
      throw std::runtime_error(std::string("cannot write the journal: ") + std::strerror(errno));
    written += static_cast<std::size_t>(result);
  }
}

}  // namespace killsoak
