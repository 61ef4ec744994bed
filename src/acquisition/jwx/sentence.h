// The JWX sends '$', a block of 16 characters for each of its one to six sensors, and CR LF:
//
//   $ 54012.345,0987, 54020.500,1012
//
// A block is a flag ('1' for no valid reading), the field in nine characters, and a count in four.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/settings.h"

namespace kuv {

// What a sensor without a valid reading shows, and where it is plotted.
inline constexpr float kJwxInvalidValue = -99999.99F;

// The least length of a line, from its '$' through its line feed.
int JwxMinLength(int sensors);

// The line without its end. Nothing when it is shorter than `minLength`.
std::optional<std::string_view> JwxSentenceIn(std::string_view line, int minLength);

// By sensor. Those beyond the last one stay 0.
struct JwxValues {
  std::array<float, kMostJwxSensors> fields = {};
  std::array<int, kMostJwxSensors> counts = {};
};

JwxValues DecodeJwx(std::string_view sentence, int sensors);

inline JwxValues DecodeJwxFrame(std::string_view sentence) { return DecodeJwx(sentence, gSettings.jwxSensorCount); }

// Nothing for a text that is too short to have been a sentence.
std::optional<JwxValues> DecodeJwxRecord(std::string_view sentence);

}  // namespace kuv
