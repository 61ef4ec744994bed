#include "bench/instruments/jq.h"

#include <cmath>

#include "bench/field.h"
#include "core/numbers.h"
#include "core/text.h"

namespace kuv::bench {
namespace {

// A reading takes the instrument about as long as a frame of the VKJQ-VQ7.
constexpr double kFramePeriodMs = 55;

// The high gain reports range code 2 plus 16, the low one range code 2.
constexpr int kHighGainStatus = 18;
constexpr int kLowGainStatus = 2;

// The upper coil sees the metal more strongly than the lower.
class Jq final : public VkInstrument {
 public:
  Jq() : VkInstrument(VkLink::POLLED, kFramePeriodMs) {}

 private:
  std::string Reading(double seconds, bool pressed, char gain) override {
    const double metal = Metal(WalkedPlace(seconds));
    const double perCount = gain == 'H' ? 0.1875 : 0.75;
    const int upper = ToInt(std::round((300 + 1300 * metal + 8 * Noise(seconds, 0)) / perCount));
    const int lower = ToInt(std::round((150 + 500 * metal + 8 * Noise(seconds, 1)) / perCount));
    return JqLine(pressed ? 'M' : 'T', gain == 'H' ? kHighGainStatus : kLowGainStatus, upper, lower);
  }
};

}  // namespace

std::string JqLine(char letter, int status, int first, int second, int battery) {
  return std::string{letter, static_cast<char>(status)} + Format("%5d%5d%03d\r", first, second, battery);
}

std::unique_ptr<Simulator> SimulateJq() { return std::make_unique<Jq>(); }

}  // namespace kuv::bench
