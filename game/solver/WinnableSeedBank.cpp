/*
 * Keeps the winnable seeds of a range, stored as text with one bit per seed packed into hex
 * digits. Load fetches the text for a draw mode, Parse checks and unpacks it, and the constructor
 * turns the set bits into a list for PickSeed to choose from; Format writes the form Parse reads.
 * Missing or damaged text gives an empty bank, whose PickSeed returns 0, a value no parsed seed
 * can have.
 */
#include "game/solver/WinnableSeedBank.h"

#include <charconv>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"

namespace game::solver {

namespace {

constexpr std::string_view RANGE_WORD = "seeds";
constexpr int SEEDS_PER_DIGIT = 4;
constexpr int DIGITS_PER_LINE = 64;

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

// Removes what it reads from the front of the text, so that calls in a row read successive fields.
// A number too large for long long fails like a missing one.
bool ReadNumber(std::string_view& text, long long& number) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

}  // namespace

WinnableSeedBank::WinnableSeedBank(int firstSeed, std::vector<bool> winnable)
    : firstSeed_(firstSeed), winnable_(std::move(winnable)) {
  // With a first seed of 100 and bits 1, 0, 1 the list becomes 100 and 102.
  for (std::size_t k = 0; k < winnable_.size(); ++k)
    if (winnable_[k]) seeds_.push_back(firstSeed_ + static_cast<int>(k));
}

std::string WinnableSeedBank::ResourcePath(DrawMode drawMode) {
  return drawMode == DrawMode::ONE ? "Databases/WinnableDealsDrawOne" : "Databases/WinnableDealsDrawThree";
}

std::optional<WinnableSeedBank> WinnableSeedBank::Parse(std::string_view text) {
  long long first = 0;
  // Stays -1 until the range line is read, so digits that come before it are refused.
  long long count = -1;
  std::vector<bool> winnable;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack its newline; end + 1 would then wrap round to 0, remove nothing and
    // repeat the line forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (count < 0) {
      if (!line.starts_with(RANGE_WORD)) return std::nullopt;
      line.remove_prefix(RANGE_WORD.size());
      if (!ReadNumber(line, first) || !ReadNumber(line, count) || !line.empty()) return std::nullopt;
      // Every seed of the range must be one a match can be dealt from.
      if (first < 1 || count < 0 || first + count - 1 > std::numeric_limits<int>::max()) return std::nullopt;
      winnable.reserve(static_cast<std::size_t>(count));
      continue;
    }
    for (char digit : line) {
      const int value = HexValue(digit);
      if (value < 0) return std::nullopt;
      // The lowest bit is the earliest seed: digit 5 marks the first and third of its four.
      for (int bit = 0; bit < SEEDS_PER_DIGIT; ++bit) {
        if (static_cast<long long>(winnable.size()) < count) {
          winnable.push_back((value >> bit) & 1);
        } else if ((value >> bit) & 1) {
          // Padding bits past the range must be 0. With 6 seeds the second digit has two of them,
          // so it can be 3 at most.
          return std::nullopt;
        }
      }
    }
  }
  if (count < 0 || static_cast<long long>(winnable.size()) != count) return std::nullopt;
  return WinnableSeedBank(static_cast<int>(first), std::move(winnable));
}

WinnableSeedBank WinnableSeedBank::Load(DrawMode drawMode) {
  const std::string path = ResourcePath(drawMode);
  const std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) {
    engine::Log::Warning("No winnable deals at " + path + ": new matches are dealt from any seed");
    return {};
  }
  std::optional<WinnableSeedBank> bank = Parse(*text);
  if (!bank) {
    engine::Log::Warning("The winnable deals at " + path +
                         " are damaged: new matches are dealt from any seed");
    return {};
  }
  return std::move(*bank);
}

std::string WinnableSeedBank::Format(const std::vector<std::string>& comments) const {
  std::string text;
  // A comment must not contain a newline, as Parse would read the rest as a range or digits.
  for (const std::string& comment : comments) text += "#" + comment + "\n";
  text += std::string(RANGE_WORD) + " " + std::to_string(firstSeed_) + " " +
          std::to_string(winnable_.size()) + "\n";
  constexpr char DIGITS[] = "0123456789abcdef";
  int onLine = 0;
  for (std::size_t k = 0; k < winnable_.size(); k += SEEDS_PER_DIGIT) {
    int value = 0;
    // Stops at the end of the range, leaving the padding bits 0 as Parse demands.
    for (int bit = 0; bit < SEEDS_PER_DIGIT && k + static_cast<std::size_t>(bit) < winnable_.size(); ++bit)
      value |= winnable_[k + static_cast<std::size_t>(bit)] ? 1 << bit : 0;
    text += DIGITS[value];
    if (++onLine == DIGITS_PER_LINE) {
      text += "\n";
      onLine = 0;
    }
  }
  // A full line has already been ended: 256 seeds make exactly 64 digits and need no second
  // newline.
  if (onLine > 0) text += "\n";
  return text;
}

int WinnableSeedBank::PickSeed() const {
  if (seeds_.empty()) return 0;
  return seeds_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(seeds_.size())))];
}

}  // namespace game::solver
