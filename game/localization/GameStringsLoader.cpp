/*
 * Keeps one set of texts for the whole program and fills it when a loader component is created.
 * Load picks the file by language and falls back to the default one, and readers get the result by
 * reference through GetGameStrings.
 */
#include "game/localization/GameStringsLoader.h"

#include <optional>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/SystemLocale.h"
#include "engine/resources/Resources.h"

namespace game {

GameStrings& GameStringsLoader::Shared() {
  static GameStrings strings;
  return strings;
}

const GameStrings& GameStringsLoader::GetGameStrings() { return Shared(); }

void GameStringsLoader::Reset() { Shared() = GameStrings{}; }

std::string GameStringsLoader::StringFilePath(engine::SystemLanguage language) {
  return std::string(STRINGS_FOLDER) + "/" + std::string(engine::SystemLanguageName(language));
}

GameStrings GameStringsLoader::Load(engine::SystemLanguage language) {
  const std::string defaultPath = std::string(STRINGS_FOLDER) + "/" + std::string(DEFAULT_LANGUAGE);
  const std::string path = StringFilePath(language);
  // The default language skips this attempt, so damage to its own file goes straight to the
  // throwing load below instead of being logged as a fallback to itself.
  if (path != defaultPath) {
    if (const std::optional<std::string> text = engine::Resources::LoadText(path)) {
      GameStrings strings;
      const engine::JsonReadResult read = engine::Json::Read(*text, strings);
      if (read) return strings;
      engine::Log::Warning("String file \"" + path + "\" is damaged (" + read.reason + "); the " +
                           std::string(DEFAULT_LANGUAGE) + " texts are shown instead");
    }
  }
  return engine::Resources::RequireRecord<GameStrings>(defaultPath);
}

void GameStringsLoader::OnCreated() {
  // Load finishes before the assignment, so if it throws, the shared texts keep their earlier
  // content.
  Shared() = Load(engine::SystemLocale::Language());
  Object().GetScene().KeepAcrossScenes(Object());
}

}  // namespace game
