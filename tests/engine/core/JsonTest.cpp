/*
 * Pins down the JSON text that records are written as and how strictly it is read back. A record
 * describes itself in a Fields template, which hands a visitor the key and a reference for each
 * member, so writing and reading share one list. The order of that list is the order of members in
 * the text, while reading goes by name. A failed read returns a reason that starts with the path
 * of the offending member, and leaves the record as it was before the call.
 */
#include "engine/core/Json.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Written as its number, CLUBS 0 to SPADES 3, so reordering the names would change the meaning of
// text already written.
enum class Suit { CLUBS, DIAMONDS, HEARTS, SPADES };

struct CardData {
  std::string name;
  int order = 0;
  bool isFacedUp = false;

  // The strings are the keys in the text, and the order of the calls is the order in which they
  // are written.
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("order", order);
    v("isFacedUp", isFacedUp);
  }
  // Lets the tests compare whole records, nested ones and lists included.
  bool operator==(const CardData&) const = default;
};

struct TableSpotData {
  std::string name;
  std::vector<CardData> cards;

  template <class V>
  void Fields(V& v) {
    // Without a name the read fails, whereas a missing list of cards just keeps what the record
    // has.
    v("name", name, JsonPresence::REQUIRED);
    v("cards", cards);
  }
  bool operator==(const TableSpotData&) const = default;
};

// Gathers the kinds of members under test in one record: integers of two widths, floating point of
// two widths, flags, text, an enum, lists, lists of lists and nested records.
struct EveryKind {
  int count = 0;
  std::int64_t total = 0;
  bool enabled = false;
  float ratio = 0.0f;
  double precise = 0.0;
  std::string label;
  Suit suit = Suit::CLUBS;
  std::vector<int> numbers;
  std::vector<std::string> names;
  // std::vector<bool> hands out proxy objects instead of bool references, so it cannot be filled
  // through the same kind of reference as the other lists.
  std::vector<bool> switches;
  std::vector<std::vector<int>> grid;
  CardData card;
  std::vector<TableSpotData> spots;

  template <class V>
  void Fields(V& v) {
    v("count", count);
    v("total", total);
    v("enabled", enabled);
    v("ratio", ratio);
    v("precise", precise);
    v("label", label);
    v("suit", suit);
    v("numbers", numbers);
    v("names", names);
    v("switches", switches);
    v("grid", grid);
    v("card", card);
    v("spots", spots);
  }
  bool operator==(const EveryKind&) const = default;
};

// Wraps a single number, since the top level of a text has to be an object.
template <class Number>
struct OneNumber {
  Number value{};

  template <class V>
  void Fields(V& v) {
    v("value", value);
  }
};

// Builds the same record on each call, so a test can compare a record it has used with a fresh
// one. The values are awkward on purpose: the limits of integers, characters that need escaping,
// and empty strings and lists inside filled ones.
EveryKind FilledRecord() {
  EveryKind record;
  record.count = -12;
  record.total = 9007199254740993;  // 2^53 + 1: lost if it ever passes through a double
  record.enabled = true;
  // Has to come out as 0.1. Widened to double before printing, it would show digits such as
  // 0.10000000149011612.
  record.ratio = 0.1f;
  record.precise = 0.1 + 0.2;
  // Quotes, the backslash, the line break and the tab are escaped in the text, while the accented
  // letter is written as it is.
  record.label = "say \"hi\"\\\n\tcafé";
  record.suit = Suit::HEARTS;
  record.numbers = {3, -1, 2147483647};
  record.names = {"a", ""};
  record.switches = {true, false};
  record.grid = {{1, 2}, {}};
  record.card = {"ACE SPADES", 0, true};
  record.spots = {{"Pile1", {{"TWO HEARTS", 0, false}, {"KING CLUBS", 1, true}}}, {"Waste", {}}};
  return record;
}

TEST(JsonWriteTest, CardRecordLayout) {
  EXPECT_EQ(Json::Write(CardData{"ACE SPADES", 0, true}),
            R"({"name":"ACE SPADES","order":0,"isFacedUp":true})");
}

TEST(JsonWriteTest, EveryKindInDeclarationOrder) {
  // Members that still have their default value are written too, and a zero of a floating-point
  // type appears as 0 without a fraction.
  EXPECT_EQ(
      Json::Write(EveryKind{}),
      R"({"count":0,"total":0,"enabled":false,"ratio":0,"precise":0,"label":"","suit":0,"numbers":[],)"
      R"("names":[],"switches":[],"grid":[],"card":{"name":"","order":0,"isFacedUp":false},"spots":[]})");
  EXPECT_EQ(
      Json::Write(FilledRecord()),
      R"({"count":-12,"total":9007199254740993,"enabled":true,"ratio":0.1,"precise":0.30000000000000004,)"
      R"("label":"say \"hi\"\\\n\tcafé","suit":2,"numbers":[3,-1,2147483647],"names":["a",""],)"
      R"("switches":[true,false],"grid":[[1,2],[]],"card":{"name":"ACE SPADES","order":0,"isFacedUp":true},)"
      R"("spots":[{"name":"Pile1","cards":[{"name":"TWO HEARTS","order":0,"isFacedUp":false},)"
      R"({"name":"KING CLUBS","order":1,"isFacedUp":true}]},{"name":"Waste","cards":[]}]})");
}

template <class Number>
struct NumberCase {
  Number value;
  const char* text;
};

TEST(JsonWriteTest, FloatsAreShortestAndReadBackExactly) {
  // Shortest means the fewest digits that still lead back to the same float: a third needs
  // 0.33333334, while the smallest denormal gets by with 1e-45.
  const std::vector<NumberCase<float>> cases = {
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.33333334"},
      {-2.5f, "-2.5"},
      {100.0f, "100"},
      {16777216.0f, "16777216"},
      {1e-7f, "1e-07"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::min(), "1.1754944e-38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {-0.0f, "-0.0"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    const std::string written = Json::Write(OneNumber<float>{value});
    EXPECT_EQ(written, std::string(R"({"value":)") + text + "}");
    // Starts from a value that none of the cases uses, so a read that leaves the number alone
    // cannot pass.
    OneNumber<float> read{12345.0f};
    ASSERT_TRUE(Json::Read(written, read));
    // Compares bits because -0.0 == 0.0 is true, so an ordinary comparison would miss a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.value), std::bit_cast<std::uint32_t>(value));
  }
}

TEST(JsonWriteTest, DoublesAreShortestAndReadBackExactly) {
  // A double may need up to 17 significant digits: 0.1 + 0.2 is not the double nearest to 0.3 and
  // must keep its final 4.
  const std::vector<NumberCase<double>> cases = {
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3.0, "0.3333333333333333"},
      {1e300, "1e+300"},
      {-1234.5, "-1234.5"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    const std::string written = Json::Write(OneNumber<double>{value});
    EXPECT_EQ(written, std::string(R"({"value":)") + text + "}");
    OneNumber<double> read;
    ASSERT_TRUE(Json::Read(written, read));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read.value), std::bit_cast<std::uint64_t>(value));
  }
}

TEST(JsonWriteTest, NonFiniteNumbersAreWrittenAsZeroWithAWarning) {
  Log::ClearCaptured();
  // JSON has no notation for NaN or infinity, so 0 takes their place and the text stays valid.
  EXPECT_EQ(Json::Write(OneNumber<double>{std::nan("")}), R"({"value":0})");
  EXPECT_EQ(Json::Write(OneNumber<float>{-std::numeric_limits<float>::infinity()}), R"({"value":0})");
  // One warning for each of the two writes, and it names the member concerned.
  EXPECT_EQ(Log::Captured().size(), 2u);
  EXPECT_TRUE(Log::Contains("\"value\""));
}

TEST(JsonWriteTest, BrokenUtf8IsReplacedSoTheTextStaysReadable) {
  // The byte C3 opens a two-byte UTF-8 sequence, but the string ends before the second byte.
  const std::string written = Json::Write(CardData{"ACE\xC3", 0, false});
  CardData read;
  ASSERT_TRUE(Json::Read(written, read)) << written;
  // EF BF BD is U+FFFD, the Unicode replacement character, in UTF-8.
  EXPECT_EQ(read.name, "ACE\xEF\xBF\xBD");
}

TEST(JsonReadTest, RoundTripsEveryKind) {
  const EveryKind original = FilledRecord();
  EveryKind read;
  const JsonReadResult result = Json::Read(Json::Write(original), read);
  ASSERT_TRUE(result) << result.reason;
  // Floating-point members are compared exactly here, so the text must have kept their full
  // precision.
  EXPECT_EQ(read, original);
}

TEST(JsonReadTest, TakesMembersByNameInAnyOrderWithWhitespace) {
  CardData read;
  ASSERT_TRUE(
      Json::Read(" \n{ \"isFacedUp\" : true,\t\"order\" : 7 ,\r\n\"name\":\"TEN HEARTS\" }\n ", read));
  EXPECT_EQ(read, (CardData{"TEN HEARTS", 7, true}));
}

TEST(JsonReadTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  // Starts from values other than the type's defaults, which shows that a missing member keeps
  // what the record held before the read: KEEP and true stay, and only order changes.
  CardData read{"KEEP", 3, true};
  ASSERT_TRUE(Json::Read(R"({"order":5,"colour":"red","extra":[1,{"deep":null}]})", read));
  EXPECT_EQ(read, (CardData{"KEEP", 5, true}));
}

TEST(JsonReadTest, ArrayElementsStartFromTheirOwnDefaults) {
  EveryKind read;
  // The first card has no name and the second no order. The second must get 0, not the 4 read just
  // before it.
  ASSERT_TRUE(Json::Read(R"({"spots":[{"name":"A","cards":[{"order":4},{"name":"B"}]}]})", read));
  ASSERT_EQ(read.spots.size(), 1u);
  EXPECT_EQ(read.spots[0].cards, (std::vector<CardData>{{"", 4, false}, {"B", 0, false}}));
}

TEST(JsonReadTest, EnumsAreReadFromTheirNumbers) {
  EveryKind read;
  ASSERT_TRUE(Json::Read(R"({"suit":3})", read));
  EXPECT_EQ(read.suit, Suit::SPADES);
}

// A text that must be refused, and a part of the reason that must be given for it.
struct DamagedCase {
  const char* text;
  const char* reason;
};

TEST(JsonReadTest, DamagedTextsAreReportedAndLeaveTheRecordAlone) {
  // Three groups: text that does not parse, a top level that is not an object, and members of the
  // wrong type or range. 1e999 is too large even for a double and fails as text, while 1e39 parses
  // but exceeds the largest float, about 3.4e38, and fails at its member. 18446744073709551615 is
  // 2^64 - 1, beyond a signed 64-bit integer. Indices in a path count from 0.
  const std::vector<DamagedCase> cases = {
      {"", "not valid JSON"},
      {R"({"count":1)", "not valid JSON"},
      {R"({"count":1} trailing)", "not valid JSON"},
      {R"({"count":1e999})", "not valid JSON"},
      {"[1,2]", "the top level is not an object"},
      {R"("text")", "the top level is not an object"},
      {"null", "the top level is not an object"},
      {R"({"count":"3"})", "count: expected an integer"},
      {R"({"count":1.5})", "count: expected an integer"},
      {R"({"count":3000000000})", "count: number out of range"},
      {R"({"count":-3000000000})", "count: number out of range"},
      {R"({"total":18446744073709551615})", "total: number out of range"},
      {R"({"suit":true})", "suit: expected an integer"},
      {R"({"enabled":1})", "enabled: expected a boolean"},
      {R"({"ratio":"0.5"})", "ratio: expected a number"},
      {R"({"ratio":1e39})", "ratio: number out of range"},
      {R"({"label":null})", "label: expected a string"},
      {R"({"numbers":{"0":1}})", "numbers: expected an array"},
      {R"({"numbers":[1,"2"]})", "numbers[1]: expected an integer"},
      {R"({"card":[]})", "card: expected an object"},
      {R"({"spots":[{"name":"A"},{"name":"B","cards":[{"isFacedUp":"yes"}]}]})",
       "spots[1].cards[0].isFacedUp: expected a boolean"},
  };
  for (const DamagedCase& damaged : cases) {
    SCOPED_TRACE(damaged.text);
    // A filled record shows up a partial read: in the last case spots[0] is valid, yet it must not
    // appear in the record once spots[1] fails.
    EveryKind record = FilledRecord();
    const JsonReadResult result = Json::Read(damaged.text, record);
    EXPECT_FALSE(result);
    EXPECT_NE(result.reason.find(damaged.reason), std::string::npos) << result.reason;
    EXPECT_EQ(record, FilledRecord());
  }
}

TEST(JsonReadTest, ARecordWithoutARequiredMemberIsDamaged) {
  TableSpotData spot;
  const JsonReadResult topLevel = Json::Read(R"({"cards":[]})", spot);
  EXPECT_FALSE(topLevel);
  // At the top level the path is just the member's name; in a list it has the index in front, as
  // in spots[1].name.
  EXPECT_EQ(topLevel.reason, "name: required member is missing");

  EveryKind record;
  const JsonReadResult nested = Json::Read(R"({"spots":[{"name":"A"},{"cards":[]}]})", record);
  EXPECT_FALSE(nested);
  EXPECT_EQ(nested.reason, "spots[1].name: required member is missing");
  // The first spot was complete, but nothing is taken over from a read that fails later.
  EXPECT_TRUE(record.spots.empty());
}

TEST(JsonValueTest, ValuesCarryTheSameMembersAsTheText) {
  // The ordered variant keeps members in the order they were added; the plain nlohmann::json sorts
  // its keys and would fail the comparison below.
  const nlohmann::ordered_json value = Json::ToValue(FilledRecord());
  std::vector<std::string> keys;
  for (auto member = value.begin(); member != value.end(); ++member) keys.push_back(member.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"count", "total", "enabled", "ratio", "precise", "label", "suit",
                                            "numbers", "names", "switches", "grid", "card", "spots"}));
  EXPECT_EQ(value["spots"][0]["cards"][1]["name"], "KING CLUBS");

  EveryKind read;
  ASSERT_TRUE(Json::FromValue(value, read));
  EXPECT_EQ(read, FilledRecord());
}

TEST(JsonValueTest, DataFileValuesAreReadWithTheSameRules) {
  // The members are in the opposite order to Fields, and the card leaves out order and isFacedUp,
  // which therefore become 0 and false.
  const auto dataFile = nlohmann::ordered_json::parse(R"({"cards":[{"name":"ACE SPADES"}],"name":"Stock"})");
  TableSpotData spot;
  ASSERT_TRUE(Json::FromValue(dataFile, spot));
  EXPECT_EQ(spot, (TableSpotData{"Stock", {{"ACE SPADES", 0, false}}}));

  // Both values are refused, one for not being an object and one for a number where text is
  // expected, and the record filled above keeps its name.
  EXPECT_FALSE(Json::FromValue(nlohmann::ordered_json::array(), spot));
  EXPECT_FALSE(Json::FromValue(nlohmann::ordered_json::parse(R"({"name":7})"), spot));
  EXPECT_EQ(spot.name, "Stock");
}

}  // namespace
}  // namespace engine
