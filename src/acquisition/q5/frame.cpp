/*
 * Cuts the Q5's bytes into frames and decodes the two counts of a record.
 */
#include "acquisition/q5/frame.h"

#include <utility>

#include "acquisition/bytes.h"

namespace kuv {
namespace {

constexpr std::uint8_t kFrameStart = 0x03;
constexpr std::size_t kFirstAt = 2;
constexpr std::size_t kSecondAt = 4;

int LittleEndianAt(std::string_view bytes, std::size_t at) {
  // F0 FF joins to 0xFFF0, which the cast makes -16.
  return static_cast<std::int16_t>(ByteAt(bytes, at) | ByteAt(bytes, at + 1) << 8U);
}

}  // namespace

std::optional<std::string> Q5Framer::Push(std::uint8_t byte) {
  // A 0x03 inside an unfinished frame fails this test and is appended as data. Between frames it
  // only starts one, and the empty frame_ is returned.
  if (byte == kFrameStart && (!frame_ || frame_->size() == kQ5FrameLength)) {
    return std::exchange(frame_, std::string(1, static_cast<char>(byte)));
  }
  if (!frame_) return std::nullopt;
  *frame_ += static_cast<char>(byte);
  if (frame_->size() > kQ5FrameLength) frame_.reset();
  return std::nullopt;
}

Q5Values DecodeQ5(std::string_view record) {
  return {LittleEndianAt(record, kFirstAt), LittleEndianAt(record, kSecondAt)};
}

}  // namespace kuv
