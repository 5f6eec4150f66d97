/*
 * Each mutated input starts as a copy of a random corpus entry, goes through a few random edits
 * and is cut to the size limit at the end. Every random choice comes from one 64-bit state that
 * each draw advances, so the result depends on the seed, the corpus and the order of earlier
 * calls. Adding, removing or reordering a draw changes the inputs that follow for the same seed.
 */
#include "tests/fuzz/support/InputMutator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace fuzz {

namespace {

// The NUL entry needs its explicit length: built from the literal alone, the view would end at the
// NUL and be empty.
constexpr std::array<std::string_view, 30> TOKENS = {"{",
                                                     "}",
                                                     "[",
                                                     "]",
                                                     "\"",
                                                     ":",
                                                     ",",
                                                     "null",
                                                     "true",
                                                     "false",
                                                     "-1",
                                                     "0",
                                                     "2147483647",
                                                     "-2147483648",
                                                     "4294967296",
                                                     "9223372036854775808",
                                                     "1e999",
                                                     "-0.0",
                                                     "0.5",
                                                     "\"\"",
                                                     "[]",
                                                     "{}",
                                                     "\\u0000",
                                                     "\\ud800",
                                                     "\xff",
                                                     "\xc3\xa9",
                                                     " ",
                                                     "\n",
                                                     std::string_view("\0", 1),
                                                     "00:00"};

}  // namespace

// A zero state would stay zero through every shift and xor, so a zero seed is replaced. From any
// other state the steps never reach zero.
InputMutator::InputMutator(std::uint64_t seed, std::size_t maxSize)
    : state_(seed == 0 ? 0x9E3779B97F4A7C15ull : seed), maxSize_(maxSize) {}

std::uint64_t InputMutator::Next() {
  // xorshift64*: small, fast and the same on every platform.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 0x2545F4914F6CDD1Dull;
}

// A bound of zero gives 0 without advancing the state.
std::size_t InputMutator::Below(std::size_t bound) {
  return bound == 0 ? 0 : static_cast<std::size_t>(Next() % bound);
}

std::string InputMutator::Mutate(const std::vector<std::string>& corpus) {
  std::string input = corpus.empty() ? std::string() : corpus[Below(corpus.size())];
  const std::size_t edits = 1 + Below(4);
  for (std::size_t edit = 0; edit < edits; ++edit) EditOnce(input, corpus);
  // Edits may grow the input past the limit, since only the final result is cut.
  if (input.size() > maxSize_) input.resize(maxSize_);
  return input;
}

void InputMutator::EditOnce(std::string& input, const std::vector<std::string>& corpus) {
  // The position may equal the size, which lets insertions append; the byte edits wrap it to 0.
  const std::size_t at = Below(input.size() + 1);
  switch (Below(8)) {
    case 0:  // one bit
      if (!input.empty()) input[at % input.size()] ^= static_cast<char>(1 << Below(8));
      break;
    case 1:  // one byte
      if (!input.empty()) input[at % input.size()] = static_cast<char>(Next());
      break;
    case 2:  // a byte more
      input.insert(at, 1, static_cast<char>(Next()));
      break;
    case 3:  // a run less
      // Erasing stops at the end of the input, and at the very end removes nothing.
      input.erase(at, 1 + Below(16));
      break;
    case 4: {  // a run copied elsewhere
      if (input.empty()) break;
      const std::size_t from = Below(input.size());
      // The run is copied out first, as the insertion shifts the bytes it came from.
      const std::string run = input.substr(from, 1 + Below(32));
      input.insert(Below(input.size() + 1), run);
      break;
    }
    case 5:  // a token in
      input.insert(at, TOKENS[Below(TOKENS.size())]);
      break;
    case 6: {  // a token over the run of digits or letters at the position
      // The run starts at the position, not at the start of the word: in "x=123;" position 3
      // replaces "23", so "-1" gives "x=1-1;". On punctuation or at the end the run is empty and
      // the token is inserted.
      std::size_t end = at;
      while (end < input.size() && std::isalnum(static_cast<unsigned char>(input[end]))) ++end;
      input.replace(at, end - at, TOKENS[Below(TOKENS.size())]);
      break;
    }
    default: {  // the head of this input with the tail of another
      if (corpus.empty()) break;
      const std::string& other = corpus[Below(corpus.size())];
      input = input.substr(0, at) + other.substr(std::min(other.size(), Below(other.size() + 1)));
      break;
    }
  }
}

}  // namespace fuzz
