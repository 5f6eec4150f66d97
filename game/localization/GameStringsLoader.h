#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/SystemLanguage.h"
#include "game/localization/GameStrings.h"

namespace game {

// Loads, once at its creation, the texts of the system's language for the whole program, and stays across
// scene changes. It has to be created before any view or popup reads a text.
class GameStringsLoader : public engine::Component {
 public:
  static constexpr std::string_view DEFAULT_LANGUAGE = "English";
  static constexpr std::string_view STRINGS_FOLDER = "Strings";

  // The texts every view and popup reads; all empty until a loader has been created.
  static const GameStrings& GetGameStrings();
  // Back to all empty, as at the start of the program.
  static void Reset();

  // "Strings/<name of the language>".
  static std::string StringFilePath(engine::SystemLanguage language);
  // The language's string file, else the English one. A damaged file of the language logs one line and
  // falls back too. Throws engine::MissingResource when the English file is missing or damaged.
  static GameStrings Load(engine::SystemLanguage language);

 protected:
  void OnCreated() override;

 private:
  static GameStrings& Shared();
};

}  // namespace game
