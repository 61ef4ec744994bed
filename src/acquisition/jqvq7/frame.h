// The VKJQ-VQ7 sends thirteen bytes and an end mark, without a checksum, at 9600 baud:
//
//   letter | range | four big-endian counts | big-endian reference | battery | 0x7F 0x7F
//
//   T 55 | 01 00  FF 38  00 00  7F 7F | 07 D0 | 50 | 7F 7F  ->  counts 256, -200, 0, 32639, reference 2000
//
// The letter chooses the scaling and tells whether the trigger was pressed; the range byte holds each channel's gain.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kuv {

// Without the end mark, as frames are handed over.
inline constexpr std::size_t kJqVq7FrameLength = 13;

// The letters of a polled link and of wheel mode. A free-running link also sends J, K, j and k.
inline constexpr std::string_view kJqVq7Letters = "TDEFMNPQ";
inline constexpr std::string_view kJqVq7FreeRunLetters = "TDEFMNPQJKjk";

// 0x7F is also a valid data byte, so an end mark counts only with thirteen bytes before it that no frame has used.
// A frame whose letter is not among `letters` comes out empty, and its bytes may still begin the next one.
// After noise or a cut frame, the next whole frame is found.
class JqVq7Framer {
 public:
  explicit JqVq7Framer(std::string_view letters) : letters_(letters) {}

  std::optional<std::string> Push(std::uint8_t byte);

 private:
  std::string_view letters_;
  std::string window_;
};

// The letter of a frame taken while the soft-marker key is held.
char MarkedLetter(char letter);

// The trigger was not pressed.
constexpr bool IsUnmarkedLetter(char letter) { return std::string_view("TDEF").find(letter) != std::string_view::npos; }

// The instrument's own trigger: what the marker field shows.
constexpr bool IsMarkerLetter(char letter) { return std::string_view("MNPQ").find(letter) != std::string_view::npos; }

// The range byte holds four gains of 1, 10 or 100, the first channel's in its top bits.
std::array<int, 4> GainsOfRange(std::uint8_t range);

// The fields of a frame, or of the same bytes of a record.
struct JqVq7Counts {
  char letter = 0;
  std::uint8_t range = 0;
  std::array<std::int16_t, 4> counts = {};
  std::int16_t reference = 0;
};

JqVq7Counts CountsOfJqVq7(std::string_view frame);

// The instrument's battery, in volts.
double JqVq7Battery(std::string_view frame);

}  // namespace kuv
