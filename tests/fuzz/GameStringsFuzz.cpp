// A string file as the game loads it at start: the system language's file, falling back to the English one.
// The first byte of an input picks which of the two files the rest of it replaces: with an even byte the
// language's own file (German here), which falls back to the shipped English texts; with an odd one the
// English file, without which start-up stops with a clear message.

#include <string>

#include "engine/core/Json.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/resources/MissingResource.h"
#include "game/localization/GameStringsLoader.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/fuzz/support/FuzzEnvironment.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/InputText.h"
#include "tests/fuzz/support/ScratchData.h"

namespace {

constexpr const char* ENGLISH = "Strings/English";
constexpr const char* GERMAN = "Strings/German";

struct Shipped {
  std::string english;
  game::GameStrings englishStrings;
  Shipped() {
    fuzz::QuietLog();
    fuzz::UseScratchData({ENGLISH});
    englishStrings = game::GameStringsLoader::Load(engine::SystemLanguage::ENGLISH);
    english = engine::Json::Write(englishStrings);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Shipped shipped;
  if (size == 0) return 0;
  const bool replacesEnglish = (data[0] & 1) != 0;
  const std::string text(fuzz::AsText(data + 1, size - 1));
  game::GameStrings read;
  const bool whole = static_cast<bool>(engine::Json::Read(text, read));

  if (replacesEnglish) {
    fuzz::PutResource(ENGLISH, text);
    try {
      const game::GameStrings strings = game::GameStringsLoader::Load(engine::SystemLanguage::ENGLISH);
      FUZZ_CHECK(whole && strings == read);
    } catch (const engine::MissingResource&) {
      FUZZ_CHECK(!whole);
    }
    fuzz::PutResource(ENGLISH, shipped.english);
    return 0;
  }
  fuzz::PutResource(GERMAN, text);
  const game::GameStrings strings = game::GameStringsLoader::Load(engine::SystemLanguage::GERMAN);
  FUZZ_CHECK(strings == (whole ? read : shipped.englishStrings));
  return 0;
}
