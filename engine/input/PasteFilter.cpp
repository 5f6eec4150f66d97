/*
 * Walks the clipboard one UTF-8 sequence at a time, copying good characters, replacing breaks and
 * tabs, and skipping the rest until the text ends or the byte limit is reached.
 */
#include "engine/input/PasteFilter.h"

#include <cstdint>
#include <optional>

namespace engine {

namespace {

struct Decoded {
  char32_t codePoint;
  std::size_t length;
};

// One UTF-8 sequence at the start of `text`, or nothing when it is malformed, overlong, a surrogate or
// beyond the Unicode range.
std::optional<Decoded> DecodeOne(std::string_view text) {
  // Reads the first byte unchecked, so the text must not be empty; the loop in Clean sees to that.
  const auto lead = static_cast<std::uint8_t>(text[0]);
  if (lead < 0x80) return Decoded{lead, 1};
  std::size_t length = 0;
  char32_t codePoint = 0;
  // The least value that needs this length. Bytes C1 81 decode to 0x41, below 0x80, and are
  // refused as overlong.
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    codePoint = lead & 0x1F;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    codePoint = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    codePoint = lead & 0x07;
    smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    return std::nullopt;
  }
  return Decoded{codePoint, length};
}

bool IsLineBreakOrTab(char32_t c) { return c == U'\n' || c == U'\r' || c == U'\t'; }
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F); }

}  // namespace

std::string PasteFilter::Clean(std::string_view clipboard) {
  std::string cleaned;
  std::size_t at = 0;
  while (at < clipboard.size()) {
    const std::optional<Decoded> decoded = DecodeOne(clipboard.substr(at));
    if (!decoded) {
      // Only one byte is skipped, so a valid character right after a broken one is still found.
      ++at;
      continue;
    }
    const std::string_view sequence = clipboard.substr(at, decoded->length);
    at += decoded->length;
    if (IsLineBreakOrTab(decoded->codePoint)) {
      // A Windows line break is one break, not two spaces.
      if (decoded->codePoint == U'\r' && at < clipboard.size() && clipboard[at] == '\n') ++at;
      if (cleaned.size() + 1 > MAX_BYTES) break;
      cleaned += ' ';
      continue;
    }
    if (IsControl(decoded->codePoint)) continue;
    // Stops before a character that would not fit whole: at 1023 bytes, a two-byte character ends
    // the result there, and nothing after it is tried.
    if (cleaned.size() + sequence.size() > MAX_BYTES) break;
    cleaned += sequence;
  }
  return cleaned;
}

}  // namespace engine
