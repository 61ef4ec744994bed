// From the counts of a VKJQ-VQ7 frame to four channel values.
//
// Each count is scaled by its gain and by factors that the letter, the model and the sensor size choose. Then the
// channels are normalized: multiplied by a constant over the mean of the latest reference words, so that they follow
// the transmitter and not its battery. The live decoder keeps that mean and writes it into the reading's record, to
// the hundredth; the record's twin takes it from there.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/corrections.h"
#include "core/settings.h"

namespace kuv {

// What the values depend on besides the bytes.
struct JqVq7Setup {
  JqVq7Model model = JqVq7Model::STANDARD;
  SensorSize sensorSize = SensorSize::ONE_BY_HALF;
  int edition = 0;  // 3 is the KRV edition, whose third channel is a difference of the first two
  double chDFactor = 2.7;
};

JqVq7Setup JqVq7SetupInForce();

struct JqVq7Values {
  std::array<float, 4> channels = {};
  char letter = 0;

  bool Marked() const;
  // "4:" or "T:": what the fourth channel is.
  char FourthLabel() const;
};

// The reference that the mean is kept of. A free-running link's is scaled down to what a polled one would send.
float ReferenceOfJqVq7Frame(std::string_view frame, bool polled, JqVq7Model model);

// `sample` decides between the two constants of a high-power sensor, and `mean` normalizes. A mean of 0 leaves
// the values as they are.
JqVq7Values DecodeJqVq7(std::string_view bytes, float sample, float mean, const NullOffsets& offsets,
                        const JqVq7Setup& setup);

// The sixteen bytes of a reading's record: the frame's letter, range and counts, the mean as a big-endian whole
// and a signed byte of hundredths, and the frame's own reference and battery.
std::string JqVq7RecordBytes(std::string_view frame, float mean);

// A record decoded with the mean that it holds. The sensor table's threshold is compared with that mean too.
// Its live twin, DecodeJqVq7Frame, moves the mean on first, and so sits beside the mean in normalization.h.
JqVq7Values DecodeJqVq7Record(std::string_view record, const NullOffsets& offsets, const JqVq7Setup& setup);

}  // namespace kuv
