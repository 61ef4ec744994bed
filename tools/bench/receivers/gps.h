// A GPS receiver, carried over the field with the instrument, and a total station that tracks a prism there and
// speaks like one. Each sends the sentences of one input type, at the pace of such a receiver.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "bench/field.h"
#include "bench/simulator.h"
#include "core/settings.h"

namespace kuv::bench {

// What a receiver knows at one moment.
struct Epoch {
  Place place;
  double utcSeconds = 0;  // of the day
  int satellites = 12;
  int quality = 4;  // as a GGA gives it: 4 is RTK with fixed integers
  double dop = 1.2;
};

// The field's south-west corner, on the central meridian of its UTM zone, so that grid north is north.
inline constexpr double kFieldLatitude = 48.1;
inline constexpr double kFieldLongitude = 9.0;

// The same corner in the local grid of the receivers and total stations that give one.
inline constexpr double kFieldEasting = 412345.67;
inline constexpr double kFieldNorthing = 5432109.87;

// Where a place of the field lies on the earth, in degrees north and east.
double LatitudeOf(const Place& place);
double LongitudeOf(const Place& place);

// Between '$' and '*', and the sentence with its checksum and CR LF.
std::string Nmea(std::string_view body);

// For GGA/GSA to RTS pGGA: every line that the receiver sends at that moment.
std::string ReceiverLines(GpsInputType type, const Epoch& epoch);

// As the GPS port setup lists them.
std::string_view InputTypeName(GpsInputType type);

// Null for an input type that no simulator speaks.
std::unique_ptr<Simulator> SimulateReceiver(GpsInputType type);

}  // namespace kuv::bench
