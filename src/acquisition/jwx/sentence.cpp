/*
 * Takes JWX sentences apart by position. A block is counted from the '$' or comma before it, so 16
 * characters a sensor include the '$', and the last block needs no comma after it.
 */
#include "acquisition/jwx/sentence.h"

#include "acquisition/sentences/framer.h"
#include "core/text.h"

namespace kuv {
namespace {

constexpr std::size_t kBlockLength = 16;

// Within a block, counted from the character before it.
constexpr std::size_t kFlagAt = 1;
constexpr std::size_t kFieldAt = 2;
constexpr std::size_t kFieldWidth = 9;
constexpr std::size_t kCountAt = 12;
constexpr std::size_t kCountWidth = 4;

}  // namespace

int JwxMinLength(int sensors) { return static_cast<int>(kBlockLength * sensors + kSentenceEnd.size()); }

std::optional<std::string_view> JwxSentenceIn(std::string_view line, int minLength) {
  if (std::ssize(line) < minLength) return std::nullopt;
  // A minLength from JwxMinLength covers the line's end, so this subtraction can't wrap below 0.
  return line.substr(0, line.size() - kSentenceEnd.size());
}

JwxValues DecodeJwx(std::string_view sentence, int sensors) {
  JwxValues values;
  for (int sensor = 0; sensor < sensors; ++sensor) {
    const std::string_view block = Slice(sentence, kBlockLength * sensor);
    // The character at 0 isn't read, so the handler can write its record mark over the '$'.
    const bool invalid = Slice(block, kFlagAt).starts_with('1');
    values.fields.at(sensor) = invalid ? kJwxInvalidValue : ParseReading(Slice(block, kFieldAt, kFieldWidth));
    values.counts.at(sensor) = ParseInt(Slice(block, kCountAt, kCountWidth));
  }
  return values;
}

std::optional<JwxValues> DecodeJwxRecord(std::string_view sentence) {
  // Without its end, a sentence of two sensors has 32 characters.
  if (sentence.size() < kBlockLength * gSettings.jwxSensorCount) return std::nullopt;
  return DecodeJwxFrame(sentence);
}

}  // namespace kuv
