#pragma once

#include <string>
#include <vector>

namespace game::testing {

// What happened, in the order it happened, as the recording fakes and callbacks saw it.
using EventLog = std::vector<std::string>;

}  // namespace game::testing
