#include "game/localization/StringUtils.h"

#include <stdexcept>

#include "engine/ui/Utf8.h"

namespace game {

namespace {

bool IsOdd(char32_t c) { return c % 2 == 1; }

// The capital of the lower-case letters the shipped languages begin words with. Letters whose capital
// depends on the language keep the common one: a Turkish "i" becomes "I" here, not a dotted capital.
char32_t CapitalOf(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // Latin-1, the division sign aside
  if (c == 0xFF) return 0x178;
  if (c == 0x131) return U'I';  // dotless i
  // Latin Extended-A puts each capital just before its small letter, on even codes in the first runs and
  // on odd codes in the second.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return IsOdd(c) ? c - 1 : c;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return IsOdd(c) ? c : c - 1;
  if (c >= 0x218 && c <= 0x21B) return IsOdd(c) ? c - 1 : c;  // Romanian s and t with comma below
  if (c == 0x3C2) return 0x3A3;                               // final sigma
  if ((c >= 0x3B1 && c <= 0x3C9) || c == 0x3CA || c == 0x3CB) return c - 0x20;
  if (c == 0x3AC) return 0x386;                   // alpha with tonos
  if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;  // epsilon, eta, iota with tonos
  if (c == 0x3CC) return 0x38C;                   // omicron with tonos
  if (c == 0x3CD || c == 0x3CE) return c - 0x3F;  // upsilon, omega with tonos
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic basic letters
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;  // Cyrillic letters of other languages (ё, ї, є, ...)
  if (c == 0x491) return 0x490;                   // Ukrainian ghe with upturn
  return c;
}

}  // namespace

std::string StringUtils::FirstLetterToUpperCase(std::string_view text) {
  if (text.empty()) throw std::invalid_argument("There is no first letter");
  std::size_t end = 0;
  char32_t first = 0;
  if (!engine::ui::Utf8::Next(text, end, first)) return std::string(text);
  std::string result;
  engine::ui::Utf8::Append(result, CapitalOf(first));
  result.append(text.substr(end));
  return result;
}

}  // namespace game
