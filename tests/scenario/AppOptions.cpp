/*
 * Builds the runtime options the scenario tests start the app with. Both public functions go
 * through one helper that sets the mode and the preferences file, so the other options keep the
 * runtime's defaults.
 */
#include "tests/scenario/AppOptions.h"

namespace scenario {

namespace {
engine::Runtime::Options OptionsFor(engine::Runtime::Mode mode,
                                    const std::filesystem::path& preferencesFile) {
  engine::Runtime::Options options;
  options.mode = mode;
  options.preferencesFile = preferencesFile;
  return options;
}
}  // namespace

engine::Runtime::Options HeadlessOptions(const std::filesystem::path& preferencesFile) {
  return OptionsFor(engine::Runtime::Mode::HEADLESS, preferencesFile);
}

engine::Runtime::Options WindowOptions(const std::filesystem::path& preferencesFile) {
  return OptionsFor(engine::Runtime::Mode::WINDOW, preferencesFile);
}

}  // namespace scenario
