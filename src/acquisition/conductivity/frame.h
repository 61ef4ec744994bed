// The conductivity meters other than the VKQZ-VQ7 send a line of text every 91 ms, without a checksum:
//
//   'T' | status byte | field 1 | field 2 | CR        T@-0412+0037
//
// Each field is a signed count of five characters. Some VKQZs leave out the second, and send every 72 ms.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kuv {

// Without the CR, as frames are handed over and recorded.
inline constexpr int kFullFrameLength = 12;
inline constexpr int kShortFrameLength = 7;

inline constexpr char kFrameLead = 'T';
inline constexpr char kFrameEnd = '\r';

// A status byte may be a CR or a 'T' too, so a CR ends a frame only with a lead the right distance before it.
// After noise or a cut frame, the next whole frame is found.
class ConductivityFramer {
 public:
  explicit ConductivityFramer(int frameLength = kFullFrameLength) : length_(frameLength) {}

  // A foreign line, which is long enough but has no lead in its place, comes out as an empty frame.
  std::optional<std::string> Push(std::uint8_t byte);

 private:
  std::size_t length_;
  std::string window_;
};

// The number in `width` characters from `first` on; 0 when they hold none.
float NumberInFrame(std::string_view frame, std::size_t first, std::size_t width);

using FrameCounts = std::array<float, 2>;

FrameCounts CountsOfFrame(std::string_view frame);

// `field` counts from 0, and must lie within the frame. The count is truncated.
void ReplaceCount(std::string& frame, int field, float count);

}  // namespace kuv
