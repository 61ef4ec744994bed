/*
 * Cuts the array's bytes into groups, decodes a whole frame into channel and value, and writes and
 * reads the matching record fields. Decoding tests the group itself, so a broken one can be passed
 * in. Reading a record back takes the printed value, not the raw bytes, so the offsets here must
 * match what DovelRecordFields writes.
 */
#include "acquisition/dovel/frame.h"

#include <utility>

#include "acquisition/bytes.h"
#include "core/text.h"
#include "datafile/records.h"

namespace kuv {
namespace {

constexpr std::uint8_t kEndByte = 0x03;

constexpr std::size_t kRecordChannelAt = 1;
constexpr std::size_t kRecordValueAt = 6;
constexpr int kRecordValueWidth = 10;

bool IsSyncByte(std::uint8_t byte) { return (byte & 0x80U) != 0; }

}  // namespace

std::optional<std::string> DovelFramer::Push(std::uint8_t byte) {
  if (IsSyncByte(byte)) {
    // The new byte takes the group's place even when the old one is dropped, as a lone byte is.
    std::string cut = std::exchange(group_, {static_cast<char>(byte)});
    return earlyEnd_ && cut.size() > 1 ? std::optional(std::move(cut)) : std::nullopt;
  }
  group_ += static_cast<char>(byte);
  if (group_.size() < kDovelFrameLength) {
    earlyEnd_ = earlyEnd_ || byte == kEndByte;
    return std::nullopt;
  }
  earlyEnd_ = false;
  return std::exchange(group_, {});
}

bool IsDovelFrame(std::string_view group) {
  return group.size() == kDovelFrameLength && IsSyncByte(ByteAt(group, 0)) && group.back() == kEndByte;
}

std::optional<DovelReading> DecodeDovelFrame(std::string_view group) {
  constexpr int kLargestCount = 78125;
  constexpr int kNegativeZero = 262143;  // negative counts are in ones' complement
  constexpr double kUnitsPerCount = 0.128;
  if (!IsDovelFrame(group)) return std::nullopt;
  const int first = ByteAt(group, 0);
  // Four bits of the first byte and seven of each of the next two: 9F 7F 7E gives channel 1 and
  // count 262142, which less 262143 is -1, so -0.128.
  const int count = (first % 16 * 128 + ByteAt(group, 1)) * 128 + ByteAt(group, 2);
  return DovelReading{.channel = first / 16 % kDovelChannels,
                      .value = (count > kLargestCount ? count - kNegativeZero : count) * kUnitsPerCount};
}

std::string DovelRecordFields(std::string_view group) {
  const std::optional<DovelReading> reading = DecodeDovelFrame(group);
  // Padding keeps the value at offset 6 when a cut has only two or three bytes; channel '0' makes
  // DecodeDovelRecord refuse the record.
  return Format("%c%d", REC_READING, reading ? reading->channel + 1 : 0) + Padded(group, kDovelFrameLength) +
         Format("%*.3f", kRecordValueWidth, reading ? reading->value : 0.0);
}

std::optional<DovelReading> DecodeDovelRecord(std::string_view record) {
  const int channel = ParseInt(Slice(record, kRecordChannelAt, 1)) - 1;
  if (!record.starts_with(REC_READING) || channel < 0 || channel >= kDovelChannels) return std::nullopt;
  return DovelReading{channel, ParseDouble(Slice(record, kRecordValueAt, kRecordValueWidth))};
}

}  // namespace kuv
