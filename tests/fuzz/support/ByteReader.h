#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzz {

// Takes typed values off the front of an input; an input that runs out gives zeros and empty texts.
class ByteReader {
 public:
  explicit ByteReader(std::string_view input) : input_(input) {}

  std::uint8_t Byte() {
    if (input_.empty()) return 0;
    const auto value = static_cast<std::uint8_t>(input_.front());
    input_.remove_prefix(1);
    return value;
  }

  std::int32_t Int() {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{Byte()} << shift;
    std::int32_t value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  // As many bytes as the next byte says, or the rest when fewer are left.
  std::string Text() {
    const std::size_t length = Byte();
    const std::string_view text = input_.substr(0, length);
    input_.remove_prefix(text.size());
    return std::string(text);
  }

 private:
  std::string_view input_;
};

}  // namespace fuzz
