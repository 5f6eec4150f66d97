/*
 * Decodes, encodes and counts UTF-8 by code point. Next does the checking and Length is built on
 * it, while LastCharacterStart only looks backwards for a byte that can begin a character.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {
// Continuation bytes have the bit pattern 10xxxxxx.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

// `position` must be below the text's size, as the first byte is read unchecked. On failure
// `codePoint` keeps its old value.
bool Utf8::Next(std::string_view text, std::size_t& position, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[position]);
  std::size_t length = 0;
  char32_t value = 0;
  // The least value that needs this many bytes. C0 80 decodes to 0, which is below 0x80, so it is
  // refused as overlong.
  char32_t smallest = 0;
  if (lead < 0x80) {
    length = 1;
    value = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
    smallest = 0x10000;
  } else {
    // A stray continuation byte or a byte from F8 up cannot lead a sequence.
    ++position;
    return false;
  }
  if (position + length > text.size()) {
    ++position;
    return false;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[position + i]);
    if (!IsContinuation(byte)) {
      ++position;
      return false;
    }
    // Each further byte adds six low bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    value = (value << 6) | (byte & 0x3F);
  }
  // Overlong forms, surrogates and values past the last plane are how malformed input sneaks past filters.
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++position;
    return false;
  }
  position += length;
  codePoint = value;
  return true;
}

// Writes the shortest form, so 0xE9 becomes C3 A9. The range is not checked here: the caller
// passes a valid code point.
void Utf8::Append(std::string& text, char32_t codePoint) {
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    text += static_cast<char>(0xC0 | (codePoint >> 6));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    text += static_cast<char>(0xE0 | (codePoint >> 12));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (codePoint >> 18));
    text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

std::size_t Utf8::Length(std::string_view text) {
  std::size_t count = 0;
  std::size_t position = 0;
  char32_t ignored = 0;
  while (position < text.size()) {
    if (Next(text, position, ignored)) ++count;
  }
  return count;
}

// In the bytes 61 C3 A9 it steps over A9 and stops at C3, returning 1.
std::size_t Utf8::LastCharacterStart(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0) {
    --start;
    if (!IsContinuation(static_cast<unsigned char>(text[start]))) break;
  }
  return start;
}

}  // namespace engine::ui
