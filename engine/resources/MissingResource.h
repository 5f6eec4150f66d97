#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A resource the game cannot run without is missing or unreadable. The message is one line naming the
// resource path and the file looked for; start-up shows it and stops.
class MissingResource : public std::runtime_error {
 public:
  explicit MissingResource(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
