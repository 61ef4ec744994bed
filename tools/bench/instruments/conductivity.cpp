/*
 * Simulates the meters that send text lines. Each Simulate function wraps a lambda in a Meter,
 * which calls it for every frame. The lambda gets the response of the ground from ResponseAt,
 * turns it into counts in the steps of its model and lets MeterFrame write the line. The models
 * differ in their steps, in the status bits and in what the two counts mean.
 */
#include "bench/instruments/conductivity.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "bench/field.h"
#include "core/numbers.h"
#include "core/text.h"

namespace kuv::bench {
namespace {

constexpr int kBothInWidestRange = 3;  // of the VKQZ family; the others have theirs at 0

// In mS/m and parts per thousand.
struct Response {
  double conductivity;
  double inphase;
};

// Horizontal dipoles see less deep.
Response ResponseAt(double seconds, bool vertical) {
  const Place place = WalkedPlace(seconds);
  const double depth = vertical ? 1 : 0.6;
  // Vertical readings use noise channels 0 and 1, horizontal ones 2 and 3, so that two
  // orientations read at the same moment see the same ground with different noise.
  const int channel = vertical ? 0 : 2;
  return {depth * (Conductivity(place) - 70 * Metal(place)) + 1.5 * Noise(seconds, channel),
          depth * (4 + 15 * Metal(place)) + 0.15 * Noise(seconds, channel + 1)};
}

// The meters count downwards.
int CountOf(double value, double perCount) { return std::clamp(ToInt(std::round(-value / perCount)), -9999, 9999); }

// In-phase counts are steps of 0.0288 parts per thousand, so 4 becomes -139; conductivity counts
// are whole mS/m.
int QzCountOf(const Response& response, bool inphase) {
  return inphase ? CountOf(response.inphase, 0.0288) : CountOf(response.conductivity, 1);
}

// Gives 3 for in-phase and 7 for conductivity.
int QzStatusOf(bool inphase) { return (inphase ? 0 : kMeterConductivity) + kBothInWidestRange; }

// Every mode but HORIZONTAL counts as vertical.
bool IsVertical(const Settings& settings) { return settings.dipoleMode != DipoleMode::HORIZONTAL; }
int DipoleBit(const Settings& settings) { return IsVertical(settings) ? kMeterVertical : 0; }

class Meter final : public Simulator {
 public:
  using Frame = std::function<std::string(double seconds)>;

  Meter(Frame frame, double periodMs) : frame_(std::move(frame)), periodMs_(periodMs) {}

  double PeriodMs() const override { return periodMs_; }
  std::string Emit(double seconds) override { return frame_(seconds); }

 private:
  const Frame frame_;
  const double periodMs_;
};

std::unique_ptr<Simulator> Sending(Meter::Frame frame, double periodMs = 91) {
  return std::make_unique<Meter>(std::move(frame), periodMs);
}

}  // namespace

std::string MeterFrame(int status, int first, std::optional<int> second) {
  return std::string{'T', static_cast<char>(status)} + Format("%+05d", first) +
         (second ? Format("%+05d", *second) : "") + '\r';
}

std::unique_ptr<Simulator> SimulateZj(const Settings& settings) {
  // The settings are captured by value, since the simulator outlives this call.
  return Sending([settings](double seconds) {
    const auto [conductivity, inphase] = ResponseAt(seconds, IsVertical(settings));
    const double boom = settings.zjBoomType == ZjBoomType::SHORT ? 3.35 : 1;
    if (settings.component != Component::BOTH)
      return MeterFrame(DipoleBit(settings), CountOf(inphase * boom, 0.0625), 0);
    // In steps of 0.0025 the count reaches its limit at 25 parts per thousand; a reading of 19 on
    // the short boom makes 63.65 and is sent as -9999.
    return MeterFrame(DipoleBit(settings), CountOf(conductivity, 0.25), CountOf(inphase * boom, 0.0025));
  });
}

std::unique_ptr<Simulator> SimulateQzb(const Settings& settings) {
  return Sending([settings](double seconds) {
    const Response response = ResponseAt(seconds, IsVertical(settings));
    // In-phase comes first here, and conductivity second.
    return MeterFrame(DipoleBit(settings) + kBothInWidestRange, QzCountOf(response, true), QzCountOf(response, false));
  });
}

std::unique_ptr<Simulator> SimulateQzDd(const Settings& settings) {
  return Sending([inphase = settings.component == Component::INPHASE](double seconds) {
    // Both counts are of the same component, vertical dipoles first and horizontal ones second, so
    // the status carries no dipole bit.
    return MeterFrame(QzStatusOf(inphase), QzCountOf(ResponseAt(seconds, true), inphase),
                      QzCountOf(ResponseAt(seconds, false), inphase));
  });
}

std::unique_ptr<Simulator> SimulateQz(const Settings& settings) {
  const auto shortFrame = [settings](double seconds) {
    const bool inphase = settings.component == Component::INPHASE;
    return MeterFrame(DipoleBit(settings) + QzStatusOf(inphase),
                      QzCountOf(ResponseAt(seconds, IsVertical(settings)), inphase), std::nullopt);
  };
  return Sending(shortFrame, 72);
}

std::unique_ptr<Simulator> SimulateQj3(const Settings& settings) {
  return Sending([setting = Index(settings.dipoleMode)](double seconds) {
    // The horizontal settings are the vertical ones plus 32: V10 is 16 and H10 is 48. The order
    // must match the indices of the dipole modes, as must the comparison with 3 below; at() throws
    // for an index above 5.
    constexpr std::array kStatusBySetting = {16, 8, 24, 48, 40, 56};  // V10, V20, V40, H10, H20, H40
    constexpr int kRangeOf1000 = 1;
    const double conductivity = ResponseAt(seconds, setting < 3).conductivity;
    return MeterFrame(kStatusBySetting.at(setting) + kRangeOf1000, CountOf(conductivity, 0.25), 0);
  });
}

std::unique_ptr<Simulator> SimulateType5(const Settings& /*settings*/) {
  return Sending([](double seconds) {
    constexpr int kRangeOf10 = 1;
    const auto [conductivity, inphase] = ResponseAt(seconds, true);
    return MeterFrame(kMeterVertical + kRangeOf10, CountOf(conductivity, 0.25), CountOf(inphase, 0.25));
  });
}

}  // namespace kuv::bench
