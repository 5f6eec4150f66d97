/*
 * Answers from a build-time macro unless a test has stored a value; a stored false counts as an
 * answer too.
 */
#include "engine/platform/BuildKind.h"

namespace engine {

namespace {
std::optional<bool>& Override() {
  static std::optional<bool> development;
  return development;
}
}  // namespace

bool BuildKind::IsDevelopment() { return Override().value_or(VELMORA_DEVELOPMENT_BUILD != 0); }

void BuildKind::OverrideForTest(std::optional<bool> development) { Override() = development; }

}  // namespace engine
