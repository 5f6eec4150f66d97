// The edition database as start-up reads it, and the edition it picks as the match clock and the feedback
// form use it.

#include <string>

#include "engine/resources/MissingResource.h"
#include "game/scoring/TimeUtils.h"
#include "game/settings/GameFlavorDatabase.h"
#include "game/settings/ProjectConfiguration.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/fuzz/support/FuzzEnvironment.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/InputText.h"
#include "tests/fuzz/support/ScratchData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (fuzz::QuietLog(), fuzz::UseScratchData({}), true);
  (void)ready;
  fuzz::PutResource(game::GameFlavorDatabase::PATH, fuzz::AsText(data, size));
  game::ProjectConfiguration::Reset();
  try {
    const game::GameFlavor& flavor = game::ProjectConfiguration::GameFlavor();
    FUZZ_CHECK(!game::ProjectConfiguration::AppName().empty());
    // A limited clock starts at the limit and its text is shown from the first frame.
    if (flavor.GameTimeLimitInSeconds > 0)
      FUZZ_CHECK(!game::TimeUtils::TimeInSecondsToString(flavor.GameTimeLimitInSeconds).empty());
  } catch (const engine::MissingResource& missing) {
    // Start-up shows this one line and stops.
    FUZZ_CHECK(std::string(missing.what()).find(game::GameFlavorDatabase::PATH) != std::string::npos);
  }
  return 0;
}
