/*
 * Simulates two instruments with binary frames. JqVq7 supplies only the reading, while
 * VkInstrument decides when one is sent and keeps the trigger and the gain; Q5 sends a frame on
 * every call. Both take their signal from the metal under the walk, round it with CountOf and
 * leave the byte order to BigEndian or LittleEndian.
 */
#include "bench/instruments/jqvq7.h"

#include <algorithm>
#include <cmath>

#include "bench/field.h"
#include "core/numbers.h"

namespace kuv::bench {
namespace {

constexpr double kFramePeriodMs = 55.07821;
constexpr double kQ5FramePeriodMs = 40;

// Limited to 16 bits before the cast, so that a strong signal stays at the limit and doesn't wrap
// to the other sign.
std::int16_t CountOf(double value) {
  return static_cast<std::int16_t>(std::clamp(ToInt(std::round(value)), -32768, 32767));
}

// Four coil spacings: the wider ones see deeper, and less sharply.
class JqVq7 final : public VkInstrument {
 public:
  explicit JqVq7(VkLink link) : VkInstrument(link, kFramePeriodMs) {}

 private:
  std::string Reading(double seconds, bool pressed, char /*gain*/) override {
    const Place place = WalkedPlace(seconds);
    std::array<std::int16_t, 4> counts = {};
    for (int channel = 0; channel < 4; ++channel) {
      const double metal = MetalBeside(place, 0.1 * channel);
      // Over metal of 1 under all coils, channel 0 rises from 40 to 170 and channel 3 from 70 to
      // 140, before noise.
      counts.at(channel) = CountOf(40 + 10 * channel + (130 - 20 * channel) * metal + 1.5 * Noise(seconds, channel));
    }
    // Noise channel 4, as 0 to 3 belong to the counts.
    const auto reference = CountOf(2400 + 4 * Noise(seconds, 4));
    return JqVq7Frame(pressed ? 'M' : 'T', 0, counts, reference);
  }
};

class Q5 final : public Simulator {
 public:
  double PeriodMs() const override { return kQ5FramePeriodMs; }

  std::string Emit(double seconds) override {
    const double metal = Metal(WalkedPlace(seconds));
    // Metal raises the first count and lowers the second: metal of 1 gives 1700 and 100, before
    // noise.
    return Q5Frame(CountOf(300 + 1400 * metal + 20 * Noise(seconds, 0)),
                   CountOf(600 - 500 * metal + 20 * Noise(seconds, 1)));
  }
};

std::string BigEndian(std::int16_t word) {
  // Unsigned, so that the shift brings in no sign bits: -2 is 0xFFFE and goes out as FF FE.
  const auto bits = static_cast<std::uint16_t>(word);
  return {static_cast<char>(bits >> 8U), static_cast<char>(bits & 0xFFU)};
}

std::string LittleEndian(std::int16_t word) {
  const auto bits = static_cast<std::uint16_t>(word);
  return {static_cast<char>(bits & 0xFFU), static_cast<char>(bits >> 8U)};
}

}  // namespace

std::string JqVq7Frame(char letter, std::uint8_t range, const std::array<std::int16_t, 4>& counts,
                       std::int16_t reference, std::uint8_t battery) {
  std::string frame = {letter, static_cast<char>(range)};
  for (const std::int16_t count : counts) frame += BigEndian(count);
  // Makes 15 bytes in all: letter, range, five words, battery and the two bytes of the end mark.
  return frame + BigEndian(reference) + static_cast<char>(battery) + "\x7F\x7F";
}

std::unique_ptr<Simulator> SimulateJqVq7(VkLink link) { return std::make_unique<JqVq7>(link); }

std::string Q5Frame(std::int16_t first, std::int16_t second) {
  return "\x03" + LittleEndian(first) + LittleEndian(second);
}

std::unique_ptr<Simulator> SimulateQ5() { return std::make_unique<Q5>(); }

}  // namespace kuv::bench
