#include "tests/killsoak/ChildRole.h"

#include <SDL_events.h>
#include <sys/prctl.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>

#include "app/VelmoraApp.h"
#include "game/input/CardInputHandler.h"
#include "game/input/InputChecker.h"
#include "game/settings/DrawMode.h"
#include "game/settings/Preferences.h"
#include "tests/killsoak/Journal.h"
#include "tests/killsoak/PacedFrames.h"
#include "tests/killsoak/RandomSession.h"
#include "tests/scenario/AppOptions.h"

namespace killsoak {

namespace {

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && *display != '\0';
}

// The winning line's opening is only the way to its end, where the kills of its round come: it is played
// unpaced on the headless runtime, which gets there many times faster than a window draws it. That app then
// closes as a player's would, and the session's own app opens on the match it left.
bool PlayTheLineOpening(const ChildOptions& options, Journal& journal, std::uint32_t seed) {
  {
    VelmoraApp opening(scenario::HeadlessOptions(options.store));
    PacedFrames frames(opening.GetRuntime());
    frames.SetPaced(false);
    RandomSession session(opening, journal, frames, seed, SessionFavour::LINE);
    if (!session.PlayTheLineOpening()) return false;
  }
  // The next app opens as a new program would: the shared input gates still hold the times of the closed
  // app's clock, which would keep them shut, and its last events are still queued.
  game::InputChecker::Shared().Reset();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  journal.Write(JournalEntry::AboutTo(SessionAction::START, "again, on the match the line's opening left"));
  return true;
}

}  // namespace

int RunChild(const ChildOptions& options) {
  // A soak that dies itself must not leave its session playing on.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  Journal journal(options.journal);
  try {
    journal.Write(JournalEntry::AboutTo(SessionAction::START, ""));
    std::mt19937 choices(options.seed);
    if (options.favour == SessionFavour::LINE && !PlayTheLineOpening(options, journal, choices()))
      return EXIT_FAILURE;
    const bool window = HasDisplay() && !options.headless;
    VelmoraApp app(window ? scenario::WindowOptions(options.store)
                          : scenario::HeadlessOptions(options.store));
    // The draw mode of the next deal, as the player last chose it; a resumed match keeps its own.
    game::Preferences::SaveDrawMode(std::bernoulli_distribution(0.5)(choices) ? game::DrawMode::ONE
                                                                              : game::DrawMode::THREE);
    PacedFrames frames(app.GetRuntime());
    RandomSession session(app, journal, frames, static_cast<std::uint32_t>(choices()), options.favour);
    session.Play();
  } catch (const std::exception& failure) {
    journal.Write(JournalEntry::Fault(std::string("the session stopped: ") + failure.what()));
  }
  return EXIT_FAILURE;
}

}  // namespace killsoak
