#pragma once

#include <functional>

class VelmoraApp;

namespace scenario {

// What the player answers when Play finds a stored match.
enum class StoredMatchAnswer { RESUME, NEW_MATCH };

// The way into a match, as a player takes it: on the main screen, Play clicked with the mouse; when the
// saved-match question shows, its Yes (resume) or No clicked; then frames until the table is at rest.
// Frames go through `stepFrame` when one is given. False when the main screen never takes the click or the
// table never comes to rest, with generous limits.
[[nodiscard]] bool PlayFromMainScreen(VelmoraApp& app, StoredMatchAnswer answer = StoredMatchAnswer::RESUME,
                                      const std::function<void()>& stepFrame = {});

// The same up to the moment the match opens (dealt, or put back at once), without waiting for it to rest.
[[nodiscard]] bool EnterFromMainScreen(VelmoraApp& app, StoredMatchAnswer answer = StoredMatchAnswer::RESUME,
                                       const std::function<void()>& stepFrame = {});

// The main screen is the one shown, with no other screen over it and no popup.
bool MainScreenAlone(VelmoraApp& app);

// Frames until the main screen is shown alone and takes input.
[[nodiscard]] bool WaitForMainScreen(VelmoraApp& app, const std::function<void()>& stepFrame = {});

}  // namespace scenario
