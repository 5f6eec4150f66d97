/*
 * Turns a locale name into a language. Neutral names are ruled out first; the rest is cut into
 * lower-case subtags, the first of which is looked up in a table. Only Chinese looks at the later
 * subtags, for its script or region. Nothing is kept between calls.
 */
#include "engine/platform/LocaleLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

using enum SystemLanguage;

// Old and new codes of the same language both appear in the wild (Java and older systems kept "iw", "in").
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 48> BY_CODE = {{
    {"af", AFRIKAANS},      {"ar", ARABIC},         {"eu", BASQUE},         {"be", BELARUSIAN},
    {"bg", BULGARIAN},      {"ca", CATALAN},        {"zh", CHINESE},        {"cs", CZECH},
    {"da", DANISH},         {"nl", DUTCH},          {"en", ENGLISH},        {"et", ESTONIAN},
    {"fo", FAROESE},        {"fi", FINNISH},        {"fr", FRENCH},         {"de", GERMAN},
    {"el", GREEK},          {"he", HEBREW},         {"iw", HEBREW},         {"hu", HUNGARIAN},
    {"is", ICELANDIC},      {"id", INDONESIAN},     {"in", INDONESIAN},     {"it", ITALIAN},
    {"ja", JAPANESE},       {"ko", KOREAN},         {"lv", LATVIAN},        {"lt", LITHUANIAN},
    {"nb", NORWEGIAN},      {"nn", NORWEGIAN},      {"no", NORWEGIAN},      {"pl", POLISH},
    {"pt", PORTUGUESE},     {"ro", ROMANIAN},       {"ru", RUSSIAN},        {"sh", SERBO_CROATIAN},
    {"sr", SERBO_CROATIAN}, {"hr", SERBO_CROATIAN}, {"bs", SERBO_CROATIAN}, {"sk", SLOVAK},
    {"sl", SLOVENIAN},      {"es", SPANISH},        {"sv", SWEDISH},        {"th", THAI},
    {"tr", TURKISH},        {"uk", UKRAINIAN},      {"vi", VIETNAMESE},     {"hi", HINDI},
}};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes an unsigned char because std::tolower is undefined for the negative values a
  // plain char can hold.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// The part before the codeset and the modifier, split at either separator into its subtags.
std::vector<std::string> Subtags(std::string_view localeName) {
  localeName = localeName.substr(0, localeName.find_first_of(".@"));
  std::vector<std::string> subtags;
  std::size_t start = 0;
  // With <= even an empty name yields one (empty) subtag, so the caller may take front()
  // unchecked. For "pt_BR", start goes 0, 3, 6 and the loop ends with "pt" and "br".
  while (start <= localeName.size()) {
    const std::size_t end = std::min(localeName.find_first_of("_-", start), localeName.size());
    subtags.push_back(Lower(localeName.substr(start, end - start)));
    start = end + 1;
  }
  return subtags;
}

// A script subtag says it outright; otherwise the region tells which of the two writings is used there.
SystemLanguage ChineseWriting(const std::vector<std::string>& subtags) {
  // Subtag 0 is the language itself. The first match wins, and a script is written before the
  // region, so "zh-Hant-CN" is traditional although its region alone would say simplified.
  for (std::size_t i = 1; i < subtags.size(); ++i) {
    const std::string& subtag = subtags[i];
    if (subtag == "hans" || subtag == "cn" || subtag == "sg") return CHINESE_SIMPLIFIED;
    if (subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo") return CHINESE_TRADITIONAL;
  }
  return CHINESE;
}

}  // namespace

SystemLanguage LocaleLanguage::Of(std::string_view localeName) {
  if (IsNeutral(localeName)) return UNKNOWN;
  const std::vector<std::string> subtags = Subtags(localeName);
  const auto found = std::ranges::find(BY_CODE, std::string_view(subtags.front()),
                                       &std::pair<std::string_view, SystemLanguage>::first);
  if (found == BY_CODE.end()) return UNKNOWN;
  return found->second == CHINESE ? ChineseWriting(subtags) : found->second;
}

bool LocaleLanguage::IsNeutral(std::string_view localeName) {
  // The name is not split at "_" or "-" here: "C.UTF-8" is reduced to "c" and matches, while "c_x"
  // stays whole and does not.
  const std::string base = Lower(localeName.substr(0, localeName.find_first_of(".@")));
  return base == "c" || base == "posix";
}

}  // namespace engine
