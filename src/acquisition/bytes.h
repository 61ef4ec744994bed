// Numbers inside the bytes of a frame or a record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kuv {

constexpr std::uint8_t ByteAt(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes.at(at));
}

constexpr std::uint16_t BigEndianAt(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(ByteAt(bytes, at) << 8U | ByteAt(bytes, at + 1));
}

inline std::string BigEndian(std::uint16_t word) {
  return {static_cast<char>(word >> 8U), static_cast<char>(word & 0xFFU)};
}

}  // namespace kuv
