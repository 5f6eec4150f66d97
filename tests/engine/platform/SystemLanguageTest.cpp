/*
 * Checks how the user's language is found, from locale text to the name of the language. A locale
 * such as "fr_FR.UTF-8" is turned into an enum value, environment variables and the system's
 * preferred list decide which locale is used, and the value's number decides the name. The
 * detection rules are tested with made-up sources passed in as functions; two further tests go
 * through the real process environment, which they change for their own duration. The names matter
 * beyond display, as they also choose a string file.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/LocaleLanguage.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/SystemLocale.h"
#include "tests/support/ScopedVariable.h"

namespace engine {
namespace {

using enum SystemLanguage;

TEST(SystemLanguageTest, NamesFollowTheNumberingAndAnythingOutsideIsUnknown) {
  // Samples the numbering at its start, in the middle and around its end. 43 is the value for an
  // unknown language itself, while 44 and -1 lie outside the numbering and must give the same
  // name.
  const std::vector<std::pair<int, std::string_view>> cases = {{0, "Afrikaans"},
                                                               {10, "English"},
                                                               {14, "French"},
                                                               {28, "Portuguese"},
                                                               {31, "SerboCroatian"},
                                                               {39, "Vietnamese"},
                                                               {40, "ChineseSimplified"},
                                                               {41, "ChineseTraditional"},
                                                               {42, "Hindi"},
                                                               {43, "Unknown"},
                                                               {44, "Unknown"},
                                                               {-1, "Unknown"}};
  for (const auto& [value, name] : cases) {
    EXPECT_EQ(SystemLanguageName(static_cast<SystemLanguage>(value)), name) << value;
  }
  // The values 0 to 43 are 44 in number, so 44 distinct names mean that no two match. It also
  // means that none of the values 0 to 42 falls back to "Unknown".
  std::set<std::string_view> distinct;
  for (int value = 0; value <= 43; ++value)
    distinct.insert(SystemLanguageName(static_cast<SystemLanguage>(value)));
  EXPECT_EQ(distinct.size(), 44u) << "two languages share a name, so they would share a string file";
}

// Letter case does not matter, "_" and "-" both separate, and what follows a "." or "@" is
// ignored. The whole language code has to match: "EN_us" is English, but the word "English" is
// unknown.
TEST(SystemLanguageTest, LocaleNamesGiveTheirLanguage) {
  // Chinese is the one language here where the rest of the locale counts. A script outranks a
  // region, so "zh-Hans-HK" is simplified although "zh_HK.Big5" is traditional, and a bare "zh"
  // stays plain CHINESE. Several codes may share a value: the older "iw" and "in" stand beside
  // "he" and "id", and "sh", "sr", "hr" and "bs" all give SERBO_CROATIAN.
  const std::vector<std::pair<std::string, SystemLanguage>> cases = {{"fr_FR.UTF-8", FRENCH},
                                                                     {"pt_BR.UTF-8", PORTUGUESE},
                                                                     {"EN_us", ENGLISH},
                                                                     {"en-GB", ENGLISH},
                                                                     {"de", GERMAN},
                                                                     {"el_GR.UTF-8", GREEK},
                                                                     {"ca_ES@valencia", CATALAN},
                                                                     {"zh_CN.UTF-8", CHINESE_SIMPLIFIED},
                                                                     {"zh_SG", CHINESE_SIMPLIFIED},
                                                                     {"zh_TW", CHINESE_TRADITIONAL},
                                                                     {"zh_HK.Big5", CHINESE_TRADITIONAL},
                                                                     {"zh-Hant", CHINESE_TRADITIONAL},
                                                                     {"zh-Hans-HK", CHINESE_SIMPLIFIED},
                                                                     {"zh", CHINESE},
                                                                     {"nb_NO.UTF-8", NORWEGIAN},
                                                                     {"nn_NO", NORWEGIAN},
                                                                     {"no", NORWEGIAN},
                                                                     {"he_IL", HEBREW},
                                                                     {"iw", HEBREW},
                                                                     {"id_ID", INDONESIAN},
                                                                     {"in", INDONESIAN},
                                                                     {"be_BY", BELARUSIAN},
                                                                     {"sh", SERBO_CROATIAN},
                                                                     {"sr_RS@latin", SERBO_CROATIAN},
                                                                     {"hr_HR", SERBO_CROATIAN},
                                                                     {"bs_BA", SERBO_CROATIAN},
                                                                     {"hi_IN", HINDI},
                                                                     {"uk_UA", UKRAINIAN},
                                                                     {"eo", UNKNOWN},
                                                                     {"fil_PH", UNKNOWN},
                                                                     {"English", UNKNOWN},
                                                                     {"", UNKNOWN},
                                                                     {"C", UNKNOWN},
                                                                     {"POSIX", UNKNOWN},
                                                                     {"C.UTF-8", UNKNOWN}};
  for (const auto& [locale, language] : cases) {
    // The quotes make the empty locale visible in a failure message.
    EXPECT_EQ(LocaleLanguage::Of(locale), language) << '"' << locale << '"';
  }
}

// One situation to detect a language in, with the answer expected and the rule it shows.
struct DetectCase {
  // A name missing here counts as unset, which differs from a name present with an empty value;
  // both kinds occur in the table.
  std::map<std::string, std::string> environment;
  // The system's own list, best choice first.
  std::vector<std::string> preferred;
  SystemLanguage expected;
  const char* why;
};

// The first non-empty one of LC_ALL, LC_MESSAGES and LANG gives the locale. If that is neutral,
// such as "C" or "POSIX", the answer is UNKNOWN and nothing else is asked. Otherwise LANGUAGE goes
// before the locale, and the preferred list is used when neither of them is set.
TEST(SystemLanguageTest, EnvironmentDecidesAsTheSystemsProgramsDo) {
  // LANGUAGE is a list separated by colons. In ":C:nb_NO:en" the empty entry and "C" are skipped,
  // so "nb_NO" decides and gives NORWEGIAN. In "eo:fr" the first entry is a real language outside
  // the enum; it still decides, so the result is UNKNOWN and not FRENCH.
  const std::vector<DetectCase> cases = {
      {{{"LANG", "fr_FR.UTF-8"}}, {"de_DE"}, FRENCH, "LANG alone, before the preferred locales"},
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, {}, GERMAN, "LC_ALL over LANG"},
      {{{"LC_MESSAGES", "it_IT"}, {"LANG", "fr_FR"}}, {}, ITALIAN, "LC_MESSAGES over LANG"},
      {{{"LC_ALL", "de_DE"}, {"LC_MESSAGES", "it_IT"}}, {}, GERMAN, "LC_ALL over LC_MESSAGES"},
      {{{"LC_ALL", ""}, {"LANG", "pl_PL.UTF-8"}}, {}, POLISH, "an empty variable counts as unset"},
      {{{"LANGUAGE", "sv:en"}, {"LANG", "en_US.UTF-8"}},
       {},
       SWEDISH,
       "LANGUAGE's first entry over the locale"},
      {{{"LANGUAGE", ":C:nb_NO:en"}, {"LANG", "en_US"}}, {}, NORWEGIAN, "empty and neutral entries skipped"},
      {{{"LANGUAGE", "nl"}}, {"fr"}, DUTCH, "LANGUAGE without a locale"},
      {{{"LANGUAGE", "eo:fr"}, {"LANG", "en_US"}}, {}, UNKNOWN, "the first entry decides, known or not"},
      {{{"LANGUAGE", "es"}, {"LC_ALL", "C"}, {"LANG", "fr_FR"}}, {"fr"}, UNKNOWN, "C silences LANGUAGE"},
      {{{"LANGUAGE", "es"}, {"LANG", "POSIX"}}, {"fr"}, UNKNOWN, "POSIX silences LANGUAGE"},
      {{{"LANG", "C.UTF-8"}}, {"fr_FR"}, UNKNOWN, "a neutral locale is not overruled by the system's list"},
      {{{"LANG", "eo"}}, {"fr_FR"}, UNKNOWN, "a language outside the list"},
      {{}, {"ru_RU", "en"}, RUSSIAN, "nothing set: the system's first preferred locale"},
      {{}, {"zh_TW"}, CHINESE_TRADITIONAL, "the preferred locale's region counts"},
      {{}, {}, UNKNOWN, "nothing known at all"},
  };
  for (const DetectCase& c : cases) {
    // Stands in for getenv: null for an unset name, otherwise a pointer to the text. The pointer
    // refers to the string inside the case's map, which outlives the call.
    const auto read = [&c](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    // The preferred locales are handed over as a function rather than a list, so detection can ask
    // for them when it needs them.
    EXPECT_EQ(SystemLocale::Detect(read, [&c] { return c.preferred; }), c.expected) << c.why;
  }
}

TEST(SystemLanguageTest, TheRealSourceReadsThisProcesssEnvironment) {
  // The variables that could decide instead of LC_ALL are unset first; otherwise the result would
  // depend on the machine running the test.
  const ScopedVariable language("LANGUAGE", nullptr);
  const ScopedVariable messages("LC_MESSAGES", nullptr);
  const ScopedVariable lang("LANG", nullptr);
  {
    // The inner scope ends this setting before the next one is made, so the values do not overlap.
    const ScopedVariable all("LC_ALL", "el_GR.UTF-8");
    EXPECT_EQ(SystemLocale::Language(), GREEK);
  }
  {
    // A neutral locale has to give UNKNOWN through the real environment too, as in the table
    // above.
    const ScopedVariable all("LC_ALL", "C");
    EXPECT_EQ(SystemLocale::Language(), UNKNOWN);
  }
  // Nothing set: the system's own list is asked, which on this system is read from the same variables.
  const ScopedVariable all("LC_ALL", nullptr);
  EXPECT_EQ(SystemLocale::Language(), UNKNOWN);
}

TEST(SystemLanguageTest, ATestOverrideStandsInUntilCleared) {
  // Gives the environment a known answer that differs from the override, so each check shows which
  // of the two was used.
  const ScopedVariable all("LC_ALL", "el_GR.UTF-8");
  SystemLocale::OverrideForTest(HINDI);
  EXPECT_EQ(SystemLocale::Language(), HINDI);
  // Clearing it brings back the environment's answer. Left in place, the override would also
  // decide for later tests in this process.
  SystemLocale::OverrideForTest(std::nullopt);
  EXPECT_EQ(SystemLocale::Language(), GREEK);
}

}  // namespace
}  // namespace engine
