/*
 * Simulates an instrument with two coil pairs and binary frames of 16 bytes. Emit keeps no state,
 * so a frame depends only on its moment; QzVq7FrameOf scales the readings and QzVq7Frame lays out
 * the bytes.
 */
#include "bench/instruments/qzvq7.h"

#include <algorithm>
#include <cmath>

#include "bench/field.h"

namespace kuv::bench {
namespace {

std::uint16_t WordOf(double value) {
  constexpr double kCountsPerUnit = 25.6;
  // Zero sits at 0x8000, and 100 mS/m becomes 32768 + 2560 = 0x8A00. The limits keep the cast
  // within 16 bits, for values of about -1280 to 1280.
  return static_cast<std::uint16_t>(std::clamp(std::round(0x8000 + value * kCountsPerUnit), 0.0, 65535.0));
}

class QzVq7 final : public Simulator {
 public:
  double PeriodMs() const override { return 47; }

  // The second pair's coils are closer together, and see less deep.
  std::string Emit(double seconds) override {
    const Place place = WalkedPlace(seconds);
    const double ground = Conductivity(place);
    const double metal = Metal(place);
    return QzVq7FrameOf(kVertical, ground - 70 * metal + 1.5 * Noise(seconds, 0),
                        4 + 15 * metal + 0.15 * Noise(seconds, 1), 0.55 * ground - 30 * metal + 1.5 * Noise(seconds, 2),
                        1 + 7 * metal + 0.1 * Noise(seconds, 3));
  }
};

}  // namespace

std::string QzVq7Frame(int mode, const std::array<std::uint16_t, 6>& words, char lead) {
  std::string frame = {lead, static_cast<char>(mode)};
  for (const std::uint16_t word : words) frame += {static_cast<char>(word / 256), static_cast<char>(word % 256)};
  return frame + "\xFF\xFF";
}

std::string QzVq7FrameOf(int mode, double conductivity1, double inphase1, double conductivity2, double inphase2) {
  // Pair 2 goes first on the wire, though the arguments begin with pair 1. Its in-phase step is a
  // quarter of pair 1's. The last two words are the auxiliaries, at bytes 10 to 13.
  return QzVq7Frame(mode, {WordOf(conductivity2), WordOf(inphase2 / 0.00720475), WordOf(conductivity1),
                           WordOf(inphase1 / 0.028819), 0x0190, 0x0191});
}

std::unique_ptr<Simulator> SimulateQzVq7() { return std::make_unique<QzVq7>(); }

}  // namespace kuv::bench
