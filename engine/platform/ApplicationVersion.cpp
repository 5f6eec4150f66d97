/*
 * Returns the version text compiled into the build unless a test has stored another, kept in one
 * function-local optional that both methods share.
 */
#include "engine/platform/ApplicationVersion.h"

#include <utility>

namespace engine {

namespace {
std::optional<std::string>& Override() {
  static std::optional<std::string> version;
  return version;
}
}  // namespace

std::string ApplicationVersion::Text() { return Override().value_or(VELMORA_VERSION); }

void ApplicationVersion::OverrideForTest(std::optional<std::string> version) {
  Override() = std::move(version);
}

}  // namespace engine
