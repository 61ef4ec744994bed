/*
 * Turns a moment into the text that a simulated GPS receiver sends. Emit makes an Epoch from the
 * walk, ReceiverLines picks the sentence builders for the input type, and Nmea frames what each
 * builder writes. Places stay in metres from the field's corner until a builder needs degrees or
 * grid coordinates.
 */
#include "bench/receivers/gps.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/numbers.h"
#include "core/text.h"
#include "positioning/angles.h"

namespace kuv::bench {
namespace {

using enum GpsInputType;

constexpr double kMetersPerDegree = 111200;  // of latitude, at the field
constexpr double kStartUtc = 13 * 3600 + 4 * 60 + 30;

std::string TimeText(double seconds) {
  // Rounded before it is split, so that a carry reaches every field: 59.996 s is 6000 hundredths
  // and prints 000100.00, not 000060.00.
  const int hundredths = ToInt(std::round(seconds * 100));
  return Format("%02d%02d%02d.%02d", hundredths / 360000 % 24, hundredths / 6000 % 60, hundredths / 100 % 60,
                hundredths % 100);
}

// With that many decimals of minutes.
std::string LatLon(const Place& place, int decimals) {
  return DegreesMinutesField(LatitudeOf(place), 2, decimals) + ",N," +
         DegreesMinutesField(LongitudeOf(place), 3, decimals) + ",E";
}

std::string Gga(const Epoch& e) {
  // The height climbs 1 cm for each metre north, so 100 m north prints 513.300; the other
  // sentences that give a height keep 512.3. The quality, too, varies here alone.
  return Nmea(Format("GNGGA,%s,%s,%d,%02d,%.1f,%.3f,M,47.900,M,1.0,0001", TimeText(e.utcSeconds).c_str(),
                     LatLon(e.place, 7).c_str(), e.quality, e.satellites, e.dop * 0.6, 512.3 + 0.01 * e.place.north));
}

std::string Gsa(const Epoch& e) {
  // The factors agree with each other, as PDOP squared is HDOP squared plus VDOP squared: 1.2 goes
  // with 0.72 and 0.96.
  return Nmea(Format("GNGSA,A,3,02,05,07,09,13,15,18,20,24,29,,,%.1f,%.1f,%.1f", e.dop, e.dop * 0.6, e.dop * 0.8));
}

std::string Rmc(const Epoch& e) {
  // The day comes first in this date, the month in those of LLK, LLQ and GGK, so a new date has to
  // be set in each. It does not move on at midnight.
  return Nmea(
      Format("GNRMC,%s,A,%s,1.2,0.0,211226,2.5,E,R", TimeText(e.utcSeconds).c_str(), LatLon(e.place, 7).c_str()));
}

// A POS mode counts from 0, for an autonomous fix; 3 is an RTK fix.
std::string Pos(const Epoch& e) {
  return Nmea(Format("PASHR,POS,3,%02d,%s,%s,512.30,,0.0,1.2,+0.0,%.1f,%.1f,%.1f,%.1f,BQ00", e.satellites,
                     TimeText(e.utcSeconds).c_str(), LatLon(e.place, 5).c_str(), e.dop, e.dop * 0.6, e.dop * 0.8,
                     e.dop * 0.5));
}

// Grid sentences have no hemispheres. Quality 3 is an RTK fix.
std::string LocalGrid(std::string_view name, const Epoch& e, double metric) {
  return Nmea(Format("GP%.*s,%s,122126,%.3f,M,%.3f,M,3,%02d,%.3f,512.300,M", static_cast<int>(name.size()), name.data(),
                     TimeText(e.utcSeconds).c_str(), kFieldEasting + e.place.east, kFieldNorthing + e.place.north,
                     e.satellites, metric));
}

std::string Gll(const Epoch& e) {
  // Four decimals of a minute are steps of about 0.19 m, too coarse for the wander of a few
  // centimetres.
  return Nmea(Format("GPGLL,%s,%s,A,D", LatLon(e.place, 4).c_str(), TimeText(e.utcSeconds).c_str()));
}

std::string Ggk(const Epoch& e) {
  return Nmea(Format("PTNL,GGK,%s,122126,%s,3,%02d,%.1f,EHT512.300,M", TimeText(e.utcSeconds).c_str(),
                     LatLon(e.place, 8).c_str(), e.satellites, e.dop));
}

// A total station has no satellites; the fields are there to keep the shape.
std::string RtsGga(const Epoch& e) {
  return Nmea(Format("GPGGA,%s,%.3f,,%.3f,,1,00,0.0,512.300,M,,,,", TimeText(e.utcSeconds).c_str(),
                     kFieldNorthing + e.place.north, kFieldEasting + e.place.east));
}

struct Pace {
  GpsInputType type;
  std::string_view name;
  double periodMs;
};

// Looked up by position through Index, not by the type in the entry, so the order here has to
// follow the indices. A period of 0 makes SimulateReceiver return null.
constexpr std::array<Pace, 9> kPaces = {{{GGA_GSA, "GGA/GSA", 1000},
                                         {GGA, "GGA", 200},
                                         {POS, "POS", 500},
                                         {LLK, "LLK", 200},
                                         {LLQ, "LLQ", 200},
                                         {GLL, "GLL", 1000},
                                         {GGK, "GGK", 200},
                                         {RTS_PGGA, "RTS pGGA", 500},
                                         {RTS_TRIMBLE, "RTS Trimble", 0}}};

class Receiver final : public Simulator {
 public:
  explicit Receiver(GpsInputType type) : type_(type) {}

  double PeriodMs() const override { return kPaces.at(Index(type_)).periodMs; }

  // A few centimetres of wander, and a satellite that comes and goes.
  std::string Emit(double seconds) override {
    const Place walked = WalkedPlace(seconds);
    // The satellite count takes the time in whole steps of 20 s and so holds for that long.
    const Epoch epoch = {.place = {walked.east + 0.02 * Noise(seconds, 10), walked.north + 0.02 * Noise(seconds, 11)},
                         .utcSeconds = kStartUtc + seconds,
                         .satellites = 12 + ToInt(1.5 * Noise(std::floor(seconds / 20), 12)),
                         .dop = 1.2 + 0.1 * Noise(seconds, 13)};
    return ReceiverLines(type_, epoch);
  }

 private:
  const GpsInputType type_;
};

}  // namespace

double LatitudeOf(const Place& place) { return kFieldLatitude + place.north / kMetersPerDegree; }

double LongitudeOf(const Place& place) {
  // A degree of longitude shrinks with the cosine of the latitude: here it is about 74.3 km,
  // against 111.2 km for latitude. The corner's cosine serves the whole field.
  return kFieldLongitude + place.east / (kMetersPerDegree * std::cos(kFieldLatitude * std::numbers::pi / 180));
}

std::string Nmea(std::string_view body) {
  unsigned sum = 0;
  // The cast keeps a byte above 127 from being sign-extended, which would print more than two
  // digits. For "GP", 47 xor 50 gives 17.
  for (const char character : body) sum ^= static_cast<unsigned char>(character);
  return Format("$%.*s*%02X\r\n", static_cast<int>(body.size()), body.data(), sum);
}

std::string ReceiverLines(GpsInputType type, const Epoch& epoch) {
  switch (type) {
    case GGA_GSA: return Gga(epoch) + Gsa(epoch) + Rmc(epoch);
    case GGA: return Gga(epoch) + Rmc(epoch);
    case POS: return Pos(epoch);
    case LLK: return LocalGrid("LLK", epoch, epoch.dop);
    case LLQ: return LocalGrid("LLQ", epoch, 0.012);
    case GLL: return Gll(epoch);
    case GGK: return Ggk(epoch);
    case RTS_PGGA: return RtsGga(epoch);
    case RTS_TRIMBLE: break;
  }
  return {};
}

std::string_view InputTypeName(GpsInputType type) { return kPaces.at(Index(type)).name; }

std::unique_ptr<Simulator> SimulateReceiver(GpsInputType type) {
  if (kPaces.at(Index(type)).periodMs == 0) return nullptr;
  return std::make_unique<Receiver>(type);
}

}  // namespace kuv::bench
