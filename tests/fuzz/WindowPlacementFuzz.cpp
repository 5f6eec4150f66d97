// "WINDOW_PLACEMENT" as the desktop window reads it before it opens.

#include <optional>

#include "engine/platform/WindowPlacement.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/InputText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<engine::WindowPlacement> placement =
      engine::WindowPlacement::FromText(fuzz::AsText(data, size));
  if (!placement) return 0;
  // A placement that was accepted is one a window can take, and it is stored as it reads.
  FUZZ_CHECK(placement->size.x >= engine::WindowPlacement::SMALLEST_SIDE);
  FUZZ_CHECK(placement->size.y >= engine::WindowPlacement::SMALLEST_SIDE);
  FUZZ_CHECK(engine::WindowPlacement::FromText(placement->ToText()) == placement);
  return 0;
}
