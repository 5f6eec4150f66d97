/*
 * Works out the player's language from environment variables first and from SDL's preferred
 * locales only when those settle nothing. The public call supplies the real environment and SDL as
 * two functions, so the same decision can run on made-up inputs.
 */
#include "engine/platform/SystemLocale.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/platform/LocaleLanguage.h"

namespace engine {

namespace {

// One value for the whole process; while it is set, neither the environment nor SDL is consulted.
std::optional<SystemLanguage>& Override() {
  static std::optional<SystemLanguage> language;
  return language;
}

// An empty value counts as unset, as the C library treats it.
const char* SetValue(const SystemLocale::EnvironmentReader& environment, const char* name) {
  const char* value = environment(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// Walks a colon-separated list, skipping empty and neutral entries: ":C:de" yields "de". The
// result is a view into the caller's text.
std::optional<std::string_view> FirstListedLanguage(std::string_view list) {
  std::size_t start = 0;
  while (start < list.size()) {
    // Without a further colon, find gives npos, which min cuts to the list's length, so the last
    // entry ends there and the next start ends the loop.
    const std::size_t end = std::min(list.find(':', start), list.size());
    const std::string_view entry = list.substr(start, end - start);
    if (!entry.empty() && !LocaleLanguage::IsNeutral(entry)) return entry;
    start = end + 1;
  }
  return std::nullopt;
}

std::vector<std::string> SdlPreferredLocales() {
  std::vector<std::string> locales;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (list == nullptr) return locales;
  // SDL ends the array with an entry whose language is null. The texts are copied into strings
  // before the array is freed.
  for (const SDL_Locale* locale = list; locale->language != nullptr; ++locale) {
    std::string name = locale->language;
    if (locale->country != nullptr) name += std::string("_") + locale->country;
    locales.push_back(std::move(name));
  }
  SDL_free(list);
  return locales;
}

}  // namespace

SystemLanguage SystemLocale::Language() {
  if (Override()) return *Override();
  return Detect([](const char* name) { return std::getenv(name); }, SdlPreferredLocales);
}

void SystemLocale::OverrideForTest(std::optional<SystemLanguage> language) { Override() = language; }

SystemLanguage SystemLocale::Detect(const EnvironmentReader& environment,
                                    const PreferredLocales& preferredLocales) {
  const char* locale = nullptr;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = SetValue(environment, name);
    if (locale != nullptr) break;
  }
  // This must come before LANGUAGE is read: LC_ALL=C with LANGUAGE=de gives UNKNOWN, not German.
  if (locale != nullptr && LocaleLanguage::IsNeutral(locale)) return SystemLanguage::UNKNOWN;
  if (const char* list = SetValue(environment, "LANGUAGE")) {
    // The first usable entry is final, even if it maps to no known language; later entries are not
    // tried.
    if (const auto listed = FirstListedLanguage(list)) return LocaleLanguage::Of(*listed);
  }
  if (locale != nullptr) return LocaleLanguage::Of(locale);
  const std::vector<std::string> preferred = preferredLocales();
  return preferred.empty() ? SystemLanguage::UNKNOWN : LocaleLanguage::Of(preferred.front());
}

}  // namespace engine
