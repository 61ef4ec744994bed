/*
 * Turns the counts of a frame, or of the record made from it, into four channel values. A frame
 * and its record agree in their first ten bytes, so DecodeJqVq7 serves both, and the two paths
 * differ in where the mean comes from. The letter is asked before the model and the sensor size
 * when the factors are chosen, the edition then changes some steps, and the null offsets come off
 * last. JqVq7RecordBytes and DecodeJqVq7Record must agree on the record's layout, or redrawn lines
 * no longer match the logged ones.
 */
#include "acquisition/jqvq7/decoder.h"

#include "acquisition/bytes.h"
#include "acquisition/jqvq7/frame.h"
#include "core/numbers.h"

namespace kuv {
namespace {

using enum JqVq7Model;

constexpr double kVoltsPerCount = 4.8333;
// In a record the mean stands where a frame has its reference, and the frame's last three bytes
// follow from byte 13.
constexpr std::size_t kMeanAt = 10;
constexpr std::size_t kHundredthsAt = 12;
constexpr std::size_t kCountsEnd = 10;

// A channel is multiplied by one factor, or by two in turn.
struct Factor {
  double first;
  double second = 1;
};

struct Scaling {
  std::array<Factor, 4> factors;
  int constant;  // over the mean reference
  int highConstant = 0;
  float threshold = 0;  // from which a sample takes the high constant
};

// clang-format off
constexpr Scaling kEP =     {{{{0.9025}, {1.363}, {2.026795}, {3.018856}}}, 1800};
constexpr Scaling kFQ =     {{{{0.9025}, {1.363}, {2.043},    {12.152}}},   1800};
constexpr Scaling kDN =     {{{{2},      {2},     {2},        {4}}},        3000};
constexpr Scaling kOthers = {{{{2},      {2},     {2},        {2}}},        3000};

// The high-power model's sensors, for every letter but E, P, F and Q.
constexpr Scaling kOneByOne =   {{{{1.72}, {2.54},       {3.74},        {6.07}}},        1123, 2230, 1650};
constexpr Scaling kHalfByHalf = {{{{1.33}, {1.33, 1.53}, {1.33, 2.257}, {1.33, 1.885}}}, 1920, 3729, 2600};
constexpr Scaling kOneByHalf =  {{{{1.72}, {2.54},       {3.74},        {6.07}}},        920,  1840, 1350};
// clang-format on

constexpr std::array kSecondEditionFactors = {1.0, 0.8, 0.64, 0.6072};
constexpr double kKrvSecondChannelDivisor = 1.66;

bool IsDN(char letter) { return letter == 'D' || letter == 'N'; }

const Scaling& ScalingOf(char letter, const JqVq7Setup& setup) {
  if (letter == 'E' || letter == 'P') return kEP;
  if (letter == 'F' || letter == 'Q') return kFQ;
  if (setup.model == HIGH_POWER) {
    if (setup.sensorSize == SensorSize::ONE_BY_ONE) return kOneByOne;
    return setup.sensorSize == SensorSize::HALF_BY_HALF ? kHalfByHalf : kOneByHalf;
  }
  return IsDN(letter) ? kDN : kOthers;
}

float Normalizing(const Scaling& scaling, float sample, float mean) {
  // A sensor without a high constant has 0 there and keeps its one constant. For kOneByOne a
  // sample of 1650 gives 2230 / mean, and one of 1649 gives 1123 / mean.
  const bool high = scaling.highConstant != 0 && sample >= scaling.threshold;
  return mean == 0 ? 1 : static_cast<float>(high ? scaling.highConstant : scaling.constant) / mean;
}

// The short coil's fourth channel of the two models that have one, as D and N measure it.
void CorrectShortCoil(std::array<float, 4>& channels, const JqVq7Setup& setup) {
  if (setup.sensorSize != SensorSize::ONE_BY_HALF) return;
  float& fourth = channels[3];
  if (setup.model == HIGH_POWER) fourth = ToFloat(fourth * 1.114 * 1.112);
  if (setup.model == STANDARD) fourth = ToFloat(fourth * 1.114 / 1.112);
}

}  // namespace

JqVq7Setup JqVq7SetupInForce() {
  return {gSettings.jqVq7Model, gSettings.sensorSize, gBuildOptions.jqVq7Edition, gSettings.chDFactor};
}

bool JqVq7Values::Marked() const { return !IsUnmarkedLetter(letter); }

char JqVq7Values::FourthLabel() const {
  // T, E, M and P give '4'; D, F, N, Q and the letters J, K, j and k give 'T'.
  return std::string_view("TEMP").find(letter) == std::string_view::npos ? 'T' : '4';
}

float ReferenceOfJqVq7Frame(std::string_view frame, bool polled, JqVq7Model model) {
  const float reference = CountsOfJqVq7(frame).reference;
  if (polled) return reference;
  // On a standard model, a free-running 2094 becomes 2094 / 1.047 = 2000.
  return ToFloat(reference / (model == STANDARD ? 1.047 : 1.152));
}

JqVq7Values DecodeJqVq7(std::string_view bytes, float sample, float mean, const NullOffsets& offsets,
                        const JqVq7Setup& setup) {
  const JqVq7Counts fields = CountsOfJqVq7(bytes);
  const std::array<int, 4> gains = GainsOfRange(fields.range);
  JqVq7Values values = {.letter = fields.letter};
  std::array<float, 4>& channels = values.channels;
  for (std::size_t k = 0; k < channels.size(); ++k) channels[k] = ToFloat(fields.counts[k] * kVoltsPerCount / gains[k]);

  if (IsDN(fields.letter)) CorrectShortCoil(channels, setup);
  const Scaling& scaling = ScalingOf(fields.letter, setup);
  for (std::size_t k = 0; k < channels.size(); ++k)
    channels[k] = ToFloat(channels[k] * scaling.factors[k].first * scaling.factors[k].second);
  // Halving takes back the 2 of kDN, which leaves these three channels a factor of 1, while the
  // fourth keeps its 4.
  if (IsDN(fields.letter) && setup.model != HIGH_POWER && setup.edition == 1)
    for (std::size_t k = 0; k < 3; ++k) channels[k] = ToFloat(channels[k] / 2.0);
  if (setup.edition == 2)
    for (std::size_t k = 0; k < channels.size(); ++k) channels[k] = ToFloat(channels[k] * kSecondEditionFactors[k]);

  // The second edition isn't normalized: there the mean reaches the record but not the values.
  const float gain = setup.edition == 2 ? 1 : Normalizing(scaling, sample, mean);
  if (setup.edition == kKrvEdition) {
    // The difference uses the divided second channel, so the order matters. From 100 and 166 with
    // a factor of 2.7, the second becomes 100 and the third 100 - 270 = -170, which replaces the
    // third's own count.
    channels[1] = ToFloat(channels[1] / kKrvSecondChannelDivisor);
    channels[2] = ToFloat(channels[0] - channels[1] * setup.chDFactor);
  }
  // The offsets are in normalized units, so they are subtracted after the gain.
  for (std::size_t k = 0; k < channels.size(); ++k) channels[k] = channels[k] * gain - offsets[k];
  return values;
}

std::string JqVq7RecordBytes(std::string_view frame, float mean) {
  // A mean of 2000.25 is stored as 07 D0 19: the whole 2000, then 25 hundredths. For a negative
  // mean the hundredths can be negative too, so the byte is read back as signed.
  const auto whole = static_cast<std::int16_t>(ToInt(mean));
  const int hundredths = ToInt((mean - static_cast<float>(whole)) * 100.0F);
  return std::string(frame.substr(0, kCountsEnd)) + BigEndian(static_cast<std::uint16_t>(whole)) +
         static_cast<char>(hundredths & 0xFF) + std::string(frame.substr(kMeanAt, 3));
}

JqVq7Values DecodeJqVq7Record(std::string_view record, const NullOffsets& offsets, const JqVq7Setup& setup) {
  const auto whole = static_cast<std::int16_t>(BigEndianAt(record, kMeanAt));
  const auto hundredths = static_cast<std::int8_t>(ByteAt(record, kHundredthsAt));
  const float mean = static_cast<float>(whole) + static_cast<float>(hundredths) / 100.0F;
  return DecodeJqVq7(record, mean, mean, offsets, setup);
}

}  // namespace kuv
