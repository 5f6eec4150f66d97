#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"

namespace engine {

// The language the player's system is set to, read the way programs on this system read it.
class SystemLocale {
 public:
  // The value of an environment variable, or null when it is not set.
  using EnvironmentReader = std::function<const char*(const char* name)>;
  // The system's preferred locales, most preferred first ("fr_CA", "en").
  using PreferredLocales = std::function<std::vector<std::string>()>;

  // The test's stand-in when one is set, else what this process's environment and the system say.
  static SystemLanguage Language();
  // nullopt goes back to the system's own answer.
  static void OverrideForTest(std::optional<SystemLanguage> language);

  // The locale in force is the first set of LC_ALL, LC_MESSAGES and LANG. A neutral one ("C", "POSIX")
  // asks for untranslated texts and silences LANGUAGE; otherwise the first entry of LANGUAGE's list wins
  // over it. With none of them set, the system's first preferred locale decides. UNKNOWN when the winner
  // names no language of the list.
  static SystemLanguage Detect(const EnvironmentReader& environment,
                               const PreferredLocales& preferredLocales);
};

}  // namespace engine
