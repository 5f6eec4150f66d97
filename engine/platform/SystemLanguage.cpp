/*
 * Turns a language value into its English name by using the enum's number as an index into a
 * constant table. The table and the enum in the header are two lists kept in step by hand, since
 * nothing here compares them. The returned views point at string literals, so they stay valid for
 * the whole run and no caller has to free or copy them.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>

namespace engine {

namespace {
// The position is the key: entry 10 is "English" because ENGLISH is 10, and entry 43 is "Unknown".
// An inserted, removed or swapped entry shifts names without a compile error. If the size grows
// but no name is added, the last slot is an empty view, and the out-of-range fallback would return
// that instead of "Unknown".
constexpr std::array<std::string_view, 44> NAMES = {"Afrikaans",
                                                    "Arabic",
                                                    "Basque",
                                                    "Belarusian",
                                                    "Bulgarian",
                                                    "Catalan",
                                                    "Chinese",
                                                    "Czech",
                                                    "Danish",
                                                    "Dutch",
                                                    "English",
                                                    "Estonian",
                                                    "Faroese",
                                                    "Finnish",
                                                    "French",
                                                    "German",
                                                    "Greek",
                                                    "Hebrew",
                                                    "Hungarian",
                                                    "Icelandic",
                                                    "Indonesian",
                                                    "Italian",
                                                    "Japanese",
                                                    "Korean",
                                                    "Latvian",
                                                    "Lithuanian",
                                                    "Norwegian",
                                                    "Polish",
                                                    "Portuguese",
                                                    "Romanian",
                                                    "Russian",
                                                    "SerboCroatian",
                                                    "Slovak",
                                                    "Slovenian",
                                                    "Spanish",
                                                    "Swedish",
                                                    "Thai",
                                                    "Turkish",
                                                    "Ukrainian",
                                                    "Vietnamese",
                                                    "ChineseSimplified",
                                                    "ChineseTraditional",
                                                    "Hindi",
                                                    "Unknown"};
}  // namespace

// The parameter may hold a number with no enumerator, for example one cast from stored data, so
// the range is checked before the table is read.
std::string_view SystemLanguageName(SystemLanguage language) {
  const int value = static_cast<int>(language);
  // With 44 entries, -1 and 44 both end here, while 43 passes the check and reaches the same
  // "Unknown" through the normal lookup. This relies on "Unknown" staying last.
  if (value < 0 || value >= static_cast<int>(NAMES.size())) return NAMES.back();
  // The cast to an unsigned index is sound only after the check above has ruled out negative
  // values.
  return NAMES[static_cast<std::size_t>(value)];
}

}  // namespace engine
